#include "battle/world/SimpleSequence.h"

#include "battle/world/Unit.h"
#include "math/MathHelper.h"

namespace Battle {

using Core::Utils::MathHelper;
using FixMath::F64;
using FixMath::F64Vec3;

void SequenceEntryAction::Begin(F64 /*relativeTime*/) {
    if (_action) {
        _action();
    }
    Complete();
}

void SequenceEntryLerpValue::Begin(F64 relativeTime) {
    if (_update) {
        _update(_from);
    }
    _timeStart = relativeTime;
    _timeEnd = relativeTime + _duration;
}

void SequenceEntryLerpValue::Process(F64 relativeTime) {
    // Without a duration the entry is at its end at once.
    F64 a = _duration <= F64::Zero ? F64::One : MathHelper::InverseLerp(_timeStart, _timeEnd, relativeTime);
    if (_update) {
        _update(F64::Lerp(_from, _to, a));
    }
    if (a >= F64::One) {
        Complete();
    }
}

void SequenceEntryLerpVector::Begin(F64 relativeTime) {
    if (_update) {
        _update(_from);
    }
    _timeStart = relativeTime;
    _timeEnd = relativeTime + _duration;
}

void SequenceEntryLerpVector::Process(F64 relativeTime) {
    F64 a = _duration <= F64::Zero
                ? F64::One
                : F64::Clamp01((relativeTime - _timeStart) / (_timeEnd - _timeStart));
    if (_update) {
        _update(F64Vec3::Lerp(_from, _to, a));
    }
    if (a >= F64::One) {
        Complete();
    }
}

void SequenceEntryFollowTarget::Begin(F64 relativeTime) {
    _position = _from->Position;
    _prevTime = relativeTime;
    if (_update) {
        _update(_position);
    }
}

void SequenceEntryFollowTarget::Process(F64 relativeTime) {
    // Moves by the time since the previous step, so the speed stays what it says.
    F64 step = _speed * (relativeTime - _prevTime);
    _prevTime = relativeTime;
    _position = F64Vec3::MoveTowards(_position, _to->Position, step);
    if (_update) {
        _update(_position);
    }
    if (F64Vec3::Distance(_position, _to->Position) < F64::Ratio1000(1)) {
        Complete();
    }
}

void SimpleSequence::Append(F64 delay, std::shared_ptr<AbstractSimpleSequenceEntry> entry) {
    _continuousSequence.emplace_back(delay, std::move(entry));
}

void SimpleSequence::Insert(F64 delay, std::shared_ptr<AbstractSimpleSequenceEntry> entry) {
    _insertSequence.emplace_back(delay, std::move(entry));
}

void SimpleSequence::SetStartTime(F64 startTime) {
    _startTime = startTime;
    _currentContinuousIndex = -1;
    _currentContinuousTime = F64::Zero;
    _isAborted = false;
}

bool SimpleSequence::IsCompleted() const {
    bool chainDone = _continuousSequence.empty() ||
                     _currentContinuousIndex == static_cast<int32_t>(_continuousSequence.size());
    return (_insertSequence.empty() && chainDone) || _isAborted;
}

void SimpleSequence::Update(F64 currentTime) {
    F64 relativeTime = currentTime - _startTime;
    UpdateContinuous(relativeTime);
    UpdateInserted(relativeTime);
}

// An entry's action may append or insert entries, so sizes are read live and entries are
// held by copy while they run.
void SimpleSequence::UpdateContinuous(F64 t) {
    int32_t i = _currentContinuousIndex > 0 ? _currentContinuousIndex : 0;
    while (i < static_cast<int32_t>(_continuousSequence.size())) {
        F64 reachedAt;
        if (i == _currentContinuousIndex) {
            reachedAt = _currentContinuousTime;
        } else {
            _currentContinuousTime = t;
            _currentContinuousIndex = i;
            reachedAt = t;
        }
        SimpleSequenceDelayedEntry delayed = _continuousSequence[static_cast<size_t>(i)];
        if (t - reachedAt < delayed.Delay) {
            return;
        }
        delayed.Entry->Update(t);
        if (!delayed.Entry->IsCompleted()) {
            return;
        }
        if (i == static_cast<int32_t>(_continuousSequence.size()) - 1) {
            _currentContinuousIndex = static_cast<int32_t>(_continuousSequence.size());
            return;
        }
        ++i;
    }
}

void SimpleSequence::UpdateInserted(F64 t) {
    for (size_t i = 0; i < _insertSequence.size(); ++i) {
        SimpleSequenceDelayedEntry delayed = _insertSequence[i];
        if (delayed.Delay < t) {
            delayed.Entry->Update(t);
        }
    }
    for (size_t i = _insertSequence.size(); i-- > 0;) {
        if (_insertSequence[i].Entry->IsCompleted()) {
            _insertSequence.erase(_insertSequence.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Battle
