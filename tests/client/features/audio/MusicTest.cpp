// The music: one track at a time on pooled sources with each track's take-over, the delayed
// choices on real time, and the track that follows the game state, the war, the Bramble Siege
// level, the chest-opening scene and windows with music of their own.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AudioFixture.h"
#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/features/audio/MusicController.h"
#include "client/features/audio/MusicEventsHandler.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/IWindowChangeMusic.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/Resource.h"
#include "platform/trace/Trace.h"

namespace Client::Tests {

// Carries no data. The windows below share it because UIManager opens a window with a setup
// object, and their content doesn't depend on one.
class MusicWindowSetup final : public AbstractUISetup {
public:
    std::string_view TypeName() const override { return "MusicWindowSetup"; }
};

}  // namespace Client::Tests

// Stands at global scope with the full type name, so the namespace is closed before it and opened
// again after it.
EMBER_TYPE_NAME(Client::Tests::MusicWindowSetup, "Client.Tests.MusicWindowSetup")

namespace Client::Tests {

// A window whose track is fixed by the template argument. The named classes below derive from it
// because windows are opened, found and closed by their type.
template <AudioID Id>
class MusicWindow : public UIWindowBase<MusicWindowSetup>, public IWindowChangeMusic {
public:
    AudioID WindowMusicId() const override { return Id; }

protected:
    // Accepts any setup, so opening these windows can't fail over their content.
    bool SetContent(MusicWindowSetup&) override { return true; }
};

class UIWindowLibraryStandIn final : public MusicWindow<AudioID::Library> {};
class UIWindowRouletteStandIn final : public MusicWindow<AudioID::Roulette> {};

// Does not implement IWindowChangeMusic, so opening or closing it must leave the current track
// alone.
class UIWindowQuietStandIn final : public UIWindowBase<MusicWindowSetup> {
protected:
    bool SetContent(MusicWindowSetup&) override { return true; }
};

}  // namespace Client::Tests

EMBER_TYPE_NAME(Client::Tests::UIWindowLibraryStandIn, "Client.Tests.UIWindowLibraryStandIn")
EMBER_TYPE_NAME(Client::Tests::UIWindowRouletteStandIn, "Client.Tests.UIWindowRouletteStandIn")
EMBER_TYPE_NAME(Client::Tests::UIWindowQuietStandIn, "Client.Tests.UIWindowQuietStandIn")

namespace Client::Tests {
namespace {

using State = MusicAudioSource::State;

template <class T>
std::shared_ptr<const Platform::NodeTemplate> WindowTemplate() {
    auto node = std::make_shared<Platform::NodeTemplate>();
    node->Name = std::string(Ember::ShortTypeName<T>());
    // The template stores a function and not a window, so each node made from it gets a component
    // of its own. The cast gives the lambda the base pointer as its return type.
    node->Components.emplace_back([] { return std::static_pointer_cast<Platform::Component>(std::make_shared<T>()); });
    return node;
}

class MusicTest : public AudioFixture {
protected:
    // The templates are added on each set-up, so they are there again after Restart and before a
    // test opens a window.
    void SetUp() override {
        AudioFixture::SetUp();
        Engine().AddResource("UI/UIWindowLibraryStandIn", WindowTemplate<UIWindowLibraryStandIn>());
        Engine().AddResource("UI/UIWindowRouletteStandIn", WindowTemplate<UIWindowRouletteStandIn>());
        Engine().AddResource("UI/UIWindowQuietStandIn", WindowTemplate<UIWindowQuietStandIn>());
    }

    // A fresh fixture for the next case of a table.
    void Restart() {
        // Drops what the case changed, such as sliders, assets and battle state, so a loop sets
        // those again on each pass. The Restart after the last case leaves a fixture that is set
        // up, for the framework's own TearDown to end.
        TearDown();
        SetUp();
    }
    MusicController& Controller() { return *audio_->GetMusicController(); }
    // Settles every fade and pending choice.
    void Settle() { RunSeconds(6.0); }
    template <class T>
    void Open() {
        UIManager::Instance()->ActivateWindow<T>(std::make_shared<MusicWindowSetup>(), ActivationSettings(false));
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. The window must be
    // open when this is called.
    template <class T>
    void Close() {
        auto window = UIManager::Instance()->FindWindow<T>();
        ASSERT_TRUE(window);
        UIManager::Instance()->Deactivate(*window, true);
    }
    // Takes the event by value, so a test can pass a temporary while the bus gets a named object.
    template <class E>
    void Publish(E event) {
        ServiceBus::Instance().Publish(event);
    }
    void SwitchState(GameState state) { GameStateController::Instance().SwitchState(state); }
    void EndWar(bool cancelled, bool win) {
        Battle::BattleResult result;
        result.IsCancelled = cancelled;
        result.IsPlayerWin = win;
        // The war is marked as over before the event goes out, so whoever handles it and asks for
        // the battle's state already sees it ended.
        battle_->WarRunning = false;
        Publish(Battle::EventWarManagerWarEnded(result));
    }
    // The older track comes first, so during a change the one fading out stands before its
    // successor and back() is the newest.
    std::vector<AudioID> Ids() const {
        std::vector<AudioID> ids;
        for (const auto& track : Music()) ids.push_back(track.Id);
        return ids;
    }
    std::vector<std::string> AudioTrace() const {
        std::vector<std::string> lines;
        for (const auto& line : engine_->Trace().Lines()) {
            if (line.Category == "audio") lines.push_back(line.Text);
        }
        return lines;
    }
};

TEST_F(MusicTest, TheStartPlaysTheGameStatesTrackAndTracesIt) {
    Start();
    EXPECT_EQ(Ids(), (std::vector<AudioID>{AudioID::LOBBY}));
    const auto trace = AudioTrace();
    // The total is fixed, so another audio trace line during the start fails this test even if the
    // lines compared below stay the same. The mixer levels come before the first track.
    ASSERT_EQ(trace.size(), 9u);
    EXPECT_EQ(trace[0], "mixer MusicVolume 0 dB");
    EXPECT_EQ(trace[1], "mixer SFXVolume 0 dB");
    EXPECT_EQ(trace[4], "music LOBBY starts on MusicAudioSource(Clone)");
}

TEST_F(MusicTest, StartingThePlayingTrackChangesNothing) {
    Start();
    Settle();
    const auto source = Controller().ActiveSources().at(0);
    // The calls include plays and stops, so an equal count later means the source was neither
    // restarted nor stopped.
    const size_t calls = source->AudioSource()->Calls().size();
    audio_->PlayMusic(AudioID::LOBBY);
    Settle();
    EXPECT_EQ(Controller().ActiveSources().size(), 1u);
    EXPECT_EQ(source->AudioSource()->Calls().size(), calls);
    EXPECT_FLOAT_EQ(source->AudioSource()->Volume(), 0.8f);
}

TEST_F(MusicTest, ACrossFadeFadesTheOldTrackOutOnRealTimeAndTheNewOneIn) {
    Start();
    Settle();
    const auto lobby = Controller().ActiveSources().at(0);
    // Game time stands still, so both fades can only finish on real time.
    SetTimeScale(0.0);
    audio_->PlayMusic(AudioID::BOSS);  // cross-fade over 1 s to 0.8
    ASSERT_EQ(Music().size(), 2u);
    EXPECT_EQ(Music()[0].State, State::FADE_OUT);
    EXPECT_EQ(Music()[1].Id, AudioID::BOSS);
    EXPECT_EQ(Music()[1].State, State::FADE_IN);
    // The new track is played at volume 0 and raised from there, so it is not heard at full volume
    // first.
    EXPECT_EQ(Controller().ActiveSources()[1]->AudioSource()->Calls().back().Volume, 0.0f);
    RunSeconds(0.6);
    EXPECT_GT(Music()[0].Volume, 0.0f);
    EXPECT_LT(Music()[0].Volume, 0.8f);
    // At 1.1 s the new track has finished its 1 s fade and is in its normal state. The old one is
    // only required to be gone at 1.3 s.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Music()[1].Volume, 0.8f);
    EXPECT_EQ(Music()[1].State, State::NORMAL);
    RunSeconds(0.2);
    ASSERT_EQ(Music().size(), 1u);
    EXPECT_EQ(Music()[0].Id, AudioID::BOSS);
    EXPECT_FALSE(lobby->AudioSource()->IsPlaying());
    // A source that has finished goes back to the pool stopped and with its node inactive.
    EXPECT_FALSE(lobby->Node()->ActiveSelf());
}

TEST_F(MusicTest, EachInteractionTypeTreatsThePlayingTrackItsOwnWay) {
    using Type = AudioInteractionType;
    struct Case {
        Type type;
        // The lobby track right after the start: gone, fading out, or left alone.
        size_t sources;
        State lobby;
        // Without a fade the track is at its volume at once; with one it starts from 0.
        float startVolume;
    };
    // A count of 2 means the lobby track is still there. Both CROSSFADE and FADE_OUT fade it out,
    // but only CROSSFADE brings the new one in from 0. FADE_IN and NOTHING let it play on beside
    // the new track, and FADE_IN_STOP and STOP_PREV remove it at once.
    for (const Case& c : {Case{Type::CROSSFADE, 2, State::FADE_OUT, 0.0f}, Case{Type::FADE_IN, 2, State::NORMAL, 0.0f},
                          Case{Type::FADE_IN_STOP, 1, State::NORMAL, 0.0f}, Case{Type::FADE_OUT, 2, State::FADE_OUT, 0.5f},
                          Case{Type::STOP_PREV, 1, State::NORMAL, 0.5f}, Case{Type::NOTHING, 2, State::NORMAL, 0.5f}}) {
        auto roulette = std::make_shared<AudioClipSettings>();
        roulette->Name = "Roulette";
        roulette->ID = AudioID::Roulette;
        roulette->Clip = MakeClip("Roulette", 40.0f);
        roulette->InteractionType = c.type;
        roulette->FadeDurationSeconds = 1.0f;
        roulette->Volume = 0.5f;
        // Added under the track's own path, so it takes the place of the asset there. A second
        // asset with the same id under another path would make Start throw.
        Engine().AddResource("Audio/Music/Roulette", roulette);
        Start();
        Settle();
        audio_->PlayMusic(AudioID::Roulette);
        const auto music = Music();
        ASSERT_EQ(music.size(), c.sources) << static_cast<int>(c.type);
        EXPECT_EQ(music.back().Id, AudioID::Roulette);
        // With a single source the lobby track is gone, and c.lobby has no meaning for that case.
        if (c.sources == 2) {
            EXPECT_EQ(music[0].Id, AudioID::LOBBY);
            EXPECT_EQ(music[0].State, c.lobby) << static_cast<int>(c.type);
        }
        EXPECT_FLOAT_EQ(music.back().Volume, c.startVolume) << static_cast<int>(c.type);
        // However the track came in, it ends at its own volume of 0.5.
        Settle();
        EXPECT_FLOAT_EQ(Music().back().Volume, 0.5f);
        Restart();
    }
}

TEST_F(MusicTest, ATrackStartedDuringItsFadeOutContinuesOnTheSameSource) {
    Start();
    Settle();
    const auto lobby = Controller().ActiveSources().at(0);
    audio_->PlayMusic(AudioID::BOSS);
    RunSeconds(0.4);
    // Counted while the lobby track is fading out, 0.4 s into a change of 1 s. If the count stays
    // the same, the clip went on from where it was and did not begin again.
    const size_t plays = lobby->AudioSource()->Calls().size();
    ASSERT_EQ(lobby->CurrentState(), State::FADE_OUT);
    audio_->PlayMusic(AudioID::LOBBY);
    EXPECT_EQ(lobby->AudioSource()->Calls().size(), plays);
    EXPECT_TRUE(lobby->AudioSource()->IsPlaying());
    Settle();
    // The boss track has to be gone as well: turning back must not leave the track it replaced
    // running.
    ASSERT_EQ(Controller().ActiveSources().size(), 1u);
    EXPECT_EQ(Controller().ActiveSources()[0], lobby);
    EXPECT_FLOAT_EQ(lobby->AudioSource()->Volume(), 0.8f);
    EXPECT_EQ(lobby->AudioSource()->Calls().size(), plays);
}

TEST_F(MusicTest, AWarFollowsTheCrowdFromBigToSmallAndNeverBack) {
    SetSliders(1.0f, 1.0f);
    Start();
    Settle();
    // Set before the event, so the state already says that a war is on when the event is handled.
    battle_->WarRunning = true;
    Publish(Battle::EventWarManagerWarStarted());
    EXPECT_EQ(Current(), AudioID::BATTLE_BEGIN);
    // The opening track is followed after 2 s: still playing at 1.9 s, replaced by 2.1 s.
    RunSeconds(1.9);
    EXPECT_EQ(Current(), AudioID::BATTLE_BEGIN);
    RunSeconds(0.2);
    EXPECT_EQ(Current(), AudioID::BATTLE_CROWD_BIG);
    RunSeconds(1.0);
    EXPECT_EQ(Current(), AudioID::BATTLE_CROWD_BIG);
    // One side at 19 is enough for the small crowd, and one frame is enough to notice it, so the
    // counts are watched for as long as the big crowd plays.
    battle_->EnemyUnits = 19;
    RunFrames(1);
    EXPECT_EQ(Current(), AudioID::BATTLE_CROWD_SMALL);
    // The switch goes one way. The enemy is back at 25, yet the small crowd stays even after 6 s.
    battle_->EnemyUnits = 25;
    Settle();
    EXPECT_EQ(Current(), AudioID::BATTLE_CROWD_SMALL);
}

TEST_F(MusicTest, AWarThatStartsSmallGoesStraightToTheSmallCrowd) {
    // Either side alone being small decides it, so each is tried against a side of 25.
    for (const auto& [player, enemy] : std::vector<std::pair<int32_t, int32_t>>{{19, 25}, {25, 19}}) {
        Start();
        battle_->PlayerUnits = player;
        battle_->EnemyUnits = enemy;
        battle_->WarRunning = true;
        Publish(Battle::EventWarManagerWarStarted());
        // Just past the 2 s of the opening track, where the first look at the counts already finds
        // 19 on one side.
        RunSeconds(2.1);
        EXPECT_EQ(Current(), AudioID::BATTLE_CROWD_SMALL) << player << " against " << enemy;
        Restart();
    }
}

TEST_F(MusicTest, TheWarsEndPlaysTheGleeThenTheResultThenTheNextTrack) {
    struct Case {
        bool cancelled;
        bool win;
        Meta::Modes::BattleMode mode;
        std::vector<AudioID> afterOneSecond;
        AudioID last;
    };
    using Mode = Meta::Modes::BattleMode;
    // A cancelled war has no result track, whatever its win flag says. The mode alone picks the
    // last track: BOSS after HonorHunt, LOBBY after Campaign.
    for (const Case& c : {Case{false, true, Mode::Campaign, {AudioID::WIN}, AudioID::LOBBY},
                          Case{false, false, Mode::Campaign, {AudioID::LOSE}, AudioID::LOBBY},
                          Case{false, true, Mode::HonorHunt, {AudioID::WIN}, AudioID::BOSS},
                          Case{true, false, Mode::Campaign, {}, AudioID::LOBBY},
                          Case{true, true, Mode::HonorHunt, {}, AudioID::BOSS}}) {
        SetSliders(1.0f, 1.0f);
        Start();
        battle_->Mode = c.mode;
        battle_->WarRunning = true;
        Publish(Battle::EventWarManagerWarStarted());
        RunSeconds(3.0);
        EndWar(c.cancelled, c.win);
        // Right after the event the opening and big crowd tracks are still fading, with the glee
        // added behind them. 0.36 s later only the glee is left.
        EXPECT_EQ(Ids(), (std::vector<AudioID>{AudioID::BATTLE_BEGIN, AudioID::BATTLE_CROWD_BIG, AudioID::CROWN_GLEE}));
        RunSeconds(0.36);
        EXPECT_EQ(Ids(), (std::vector<AudioID>{AudioID::CROWN_GLEE}));
        // 1.1 s after the end the result has replaced the glee, and the skills channel is on its
        // way down to the -80 dB it has reached by 2.1 s.
        RunSeconds(0.74);
        EXPECT_LT(Level("BattleSkillsVolume"), 0.0f);
        std::vector<AudioID> expected = c.afterOneSecond;
        // Without a result the glee simply plays on until the next track.
        if (expected.empty()) expected.push_back(AudioID::CROWN_GLEE);
        EXPECT_EQ(Ids(), expected) << c.cancelled << c.win;
        RunSeconds(1.0);
        EXPECT_EQ(Level("BattleSkillsVolume"), -80.0f);
        // At 3.5 s the result, or the glee of a cancelled war, is still the newest track; at 3.7 s
        // the next one has taken over.
        RunSeconds(1.4);
        EXPECT_EQ(Ids().back(), expected.back());
        RunSeconds(0.2);
        EXPECT_EQ(Current(), c.last) << c.cancelled << c.win;
        Restart();
    }
}

TEST_F(MusicTest, TheWaitBeforeTheResultOutlivesACancelOfThePendingChoices) {
    Start();
    EndWar(false, false);
    RunSeconds(0.5);
    // The roulette's own track starts here, and its choice clears what was pending. The wait for
    // the result is kept elsewhere, so at 1.1 s LOSE still comes and takes over from the window's
    // music.
    Open<UIWindowRouletteStandIn>();  // cancels the pending choices
    EXPECT_TRUE(Controller().PendingIds().empty());
    RunSeconds(0.6);
    EXPECT_EQ(Current(), AudioID::LOSE);
}

TEST_F(MusicTest, WithSoundsOffTheSkillsLevelIsLeftAlone) {
    // A slider at 0 and a settings section that is not there must both count as sounds off.
    for (const bool withSection : {true, false}) {
        SetSliders(1.0f, 0.0f);
        if (!withSection) RemoveSettings();
        Start();
        // A level that neither the slider nor the fade would leave behind, so finding it unchanged
        // means that nothing wrote to the channel.
        audio_->Mixer()->SetFloat("BattleSkillsVolume", -10.0f);
        EndWar(false, true);
        RunSeconds(3.0);
        EXPECT_EQ(Level("BattleSkillsVolume"), -10.0f) << withSection;
        // With a section, entering the battle set-up sets this channel from the slider. Without
        // one there is nothing to read, and the level must stay.
        if (!withSection) {
            SwitchState(GameState::BattleSetup);
            EXPECT_EQ(Level("BattleSkillsVolume"), -10.0f);
        }
        Restart();
    }
}

TEST_F(MusicTest, EnteringTheBattleSetUpEndsTheSkillsFadeOut) {
    SetSliders(1.0f, 1.0f);
    Start();
    audio_->SetBattleSkillsVolume(-80.0f, 2.0f);
    RunSeconds(0.5);
    // Comes 0.5 s into a fade of 2 s. The slider of 1 means 0 dB, and the level has to be there at
    // once.
    SwitchState(GameState::BattleSetup);
    EXPECT_EQ(Level("BattleSkillsVolume"), 0.0f);
    // Runs past the point where the old fade would have ended, so a tween still at work would show
    // as a level below 0.
    RunSeconds(2.0);
    EXPECT_EQ(Level("BattleSkillsVolume"), 0.0f);
}

TEST_F(MusicTest, EachGameStatePicksItsTrack) {
    struct Case {
        GameState state;
        AudioID track;
    };
    for (const Case& c : {Case{GameState::BattleSetup, AudioID::PRE_BATTLE}, Case{GameState::BattleTypeMenu, AudioID::BOSS},
                          Case{GameState::BrambleSiege, AudioID::BrambleSiege},
                          Case{GameState::BrambleSiegeMap, AudioID::BrambleSiege}, Case{GameState::Menu, AudioID::LOBBY}}) {
        SetSliders(1.0f, 0.5f);
        Start();
        // Goes through another state first, so that Menu, whose track already plays after the
        // start, is a real change. The BattleTypeMenu case switches to the state it is already in
        // and must keep its track.
        SwitchState(GameState::BattleTypeMenu);
        Settle();
        SwitchState(c.state);
        Settle();
        EXPECT_EQ(Current(), c.track) << static_cast<int>(c.state);
        // The effects slider of 0.5 is 20 * log10(0.5) = -6.0206 dB, on the skills channel as
        // well.
        EXPECT_NEAR(Level("SFXVolume"), -6.0206f, 1e-3);
        EXPECT_NEAR(Level("BattleSkillsVolume"), -6.0206f, 1e-3);
        Restart();
    }
}

TEST_F(MusicTest, PauseSilencesMusicAndEffectsAndLeavingItRestoresThem) {
    SetSliders(1.0f, 0.1f);
    Start();
    SwitchState(GameState::BattleSetup);
    SwitchState(GameState::Pause);
    EXPECT_EQ(Level("MusicVolume"), -80.0f);
    EXPECT_EQ(Level("SFXVolume"), -80.0f);
    // The levels come back from the sliders: music at 1 is 0 dB and effects at 0.1 are -20 dB. No
    // frame runs in between, so both the silence and the return are immediate.
    SwitchState(GameState::NotPause);
    EXPECT_EQ(Level("MusicVolume"), 0.0f);
    EXPECT_NEAR(Level("SFXVolume"), -20.0f, 1e-4);
}

TEST_F(MusicTest, AnUnknownGameStateIsOutOfRangeAndTheBusLogsIt) {
    Start();
    const auto unknown = static_cast<GameState>(42);
    try {
        // Called directly, the handler lets the exception reach the caller.
        audio_->GetMusicEventsHandler()->ApplyGameState(unknown);
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "currentGameState");
    }
    // The same value sent over the bus must not throw at the publisher. The error goes to the log
    // with the parameter's name, and the lobby track plays on.
    EXPECT_NO_THROW(Publish(EventGameStateChanged(unknown)));
    bool logged = false;
    for (const auto& line : Errors()) logged = logged || line.find("currentGameState") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(Current(), AudioID::LOBBY);
}

TEST_F(MusicTest, ABrambleSiegeLevelEndPlaysItsResultThenTheLobby) {
    for (const bool win : {true, false}) {
        Start();
        SwitchState(GameState::BrambleSiege);
        Publish(EventBrambleSiegeLevelFinished(nullptr, win, {}, 0, 0, 0, 0));
        // The result starts at once here, without the glee and the 1 s wait that follow a war.
        EXPECT_EQ(Current(), win ? AudioID::WIN : AudioID::LOSE);
        // The result is held for 2.5 s: still there at 2.4 s, replaced by the lobby track at 2.6
        // s.
        RunSeconds(2.4);
        EXPECT_EQ(Current(), win ? AudioID::WIN : AudioID::LOSE);
        RunSeconds(0.2);
        EXPECT_EQ(Current(), AudioID::LOBBY);
        Restart();
    }
}

TEST_F(MusicTest, TheChestSceneAndMusicWindowsHandTheTrackBack) {
    Start();
    SwitchState(GameState::BattleTypeMenu);
    struct Step {
        const char* what;
        std::function<void()> act;
        AudioID track;
    };
    // The steps build on each other, so their order matters. The quiet window stays open under the
    // library, the chest scene covers the library's track for a while, and the roulette opens on
    // top of it. Closing the top one gives the track back to the next music window still open, and
    // after the last of them the game state's BOSS returns.
    const std::vector<Step> steps{
        {"a window without music", [this] { Open<UIWindowQuietStandIn>(); }, AudioID::BOSS},
        {"the library", [this] { Open<UIWindowLibraryStandIn>(); }, AudioID::Library},
        {"the chest scene shown", [this] { Publish(EventGachaVisibility(true)); }, AudioID::GACHA_AMBIENT},
        {"the chest scene hidden", [this] { Publish(EventGachaVisibility(false)); }, AudioID::Library},
        {"the roulette", [this] { Open<UIWindowRouletteStandIn>(); }, AudioID::Roulette},
        {"the roulette closed", [this] { Close<UIWindowRouletteStandIn>(); }, AudioID::Library},
        {"the quiet window closed", [this] { Close<UIWindowQuietStandIn>(); }, AudioID::Library},
        {"the library closed", [this] { Close<UIWindowLibraryStandIn>(); }, AudioID::BOSS},
    };
    for (const Step& step : steps) {
        step.act();
        // Lets fades and delayed choices finish, so that each step is judged by the track it ends
        // on.
        Settle();
        EXPECT_EQ(Current(), step.track) << step.what;
    }
}

TEST_F(MusicTest, ATrackWithoutSettingsIsLoggedAndChangesNothing) {
    // A resource of another type in its place leaves the library track without settings.
    Engine().AddResource("Audio/Music/Library", MakeClip("Library", 1.0f));
    Start();
    Settle();
    audio_->PlayMusic(AudioID::Library);
    Settle();
    // The lobby track must still be there: looking up the settings fails before anything is done
    // to the playing track.
    EXPECT_EQ(Ids(), (std::vector<AudioID>{AudioID::LOBBY}));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Can't find audio with id = Library");
}

TEST_F(MusicTest, DelayedTracksAndFadesRunWhileTheGameIsStopped) {
    Start();
    Settle();
    // Stops game time for the whole test, so the delay and the fades can only run on real time.
    SetTimeScale(0.0);
    audio_->PlayMusic(AudioID::BOSS, 1.0f);
    // The 1 s delay has not passed at 0.9 s and has at 1.1 s. Another 1.3 s covers the cross-fade
    // of 1 s, which leaves the boss track alone at its volume of 0.8.
    RunSeconds(0.9);
    EXPECT_EQ(Current(), AudioID::LOBBY);
    RunSeconds(0.2);
    EXPECT_EQ(Current(), AudioID::BOSS);
    RunSeconds(1.3);
    EXPECT_EQ(Ids(), (std::vector<AudioID>{AudioID::BOSS}));
    EXPECT_FLOAT_EQ(Music()[0].Volume, 0.8f);
}

TEST_F(MusicTest, EveryChoiceButTheCrowdSwitchCancelsThePendingOnes) {
    Start();
    battle_->WarRunning = true;
    Publish(Battle::EventWarManagerWarStarted());
    // This is the switch from the opening track to the crowd, due 2 s after the war starts.
    EXPECT_EQ(Controller().PendingIds().size(), 1u);
    RunFrames(2);
    SwitchState(GameState::BattleTypeMenu);
    EXPECT_TRUE(Controller().PendingIds().empty());
    // Runs well past those 2 s. If the crowd switch had survived, a crowd track would be playing
    // now instead of BOSS, as the war is still marked as running.
    Settle();
    EXPECT_EQ(Current(), AudioID::BOSS);
}

}  // namespace
}  // namespace Client::Tests
