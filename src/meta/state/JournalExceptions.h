/*
 * Defines the exceptions that stop a journal record, each with a message and some with the values
 * behind it as public fields. JournalHelper turns them into the failure of the task it returns. A
 * wrong id, an unknown command and a hash mismatch arrive there as they are. A failed time or
 * birth check arrives inside an ExecuteException, so a handler must look into its Error to learn
 * the cause.
 */
#pragma once
// What the journal replay reports when a record does not fit the state.

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Excerpt.h"
#include "base/Format.h"
#include "records/core/JournalRecord.h"

namespace Meta::Exceptions::Journal {

// The # operator turns the argument into text, so KindName is right only while the name passed in
// matches the class.
#define EMBER_JOURNAL_KIND(Name)                     \
    const char* KindName() const noexcept override { \
        return #Name;                                \
    }

class InvalidRecordException : public Ember::Exception {
public:
    InvalidRecordException(int64_t expectedRecordId, int64_t recordId)
        : Ember::Exception(Ember::Format("Unexpected journal record id expected:{0}, got:{1}",
                                         expectedRecordId, recordId)),
          ExpectedRecordId(expectedRecordId),
          RecordId(recordId) {}
    EMBER_JOURNAL_KIND(InvalidRecordException)

    int64_t ExpectedRecordId;
    int64_t RecordId;
};

class InvalidCommandException : public Ember::Exception {
public:
    // The base is built before the member, so Excerpt reads commandName before it is moved from.
    explicit InvalidCommandException(std::string commandName)
        : Ember::Exception("Unknown meta command " + Ember::Excerpt(commandName)), CommandName(std::move(commandName)) {}
    EMBER_JOURNAL_KIND(InvalidCommandException)

    std::string CommandName;
};

// Both constructors take bare integers in different orders: the two-argument one starts with the
// last applied time, the three-argument one with the command time. In the latter, command time
// 1000 with time rider 60 is reported as 940, the value to hold against the server time.
class CommandTimeException : public Ember::Exception {
public:
    // Earlier than the last applied record.
    CommandTimeException(int64_t lastCommandTime, int64_t commandTime)
        : Ember::Exception(Ember::Format("Command time: {0} is less than last processed command time: {1}",
                                         commandTime, lastCommandTime)) {}
    // Too far ahead of the server clock shifted by the player's offset.
    CommandTimeException(int64_t commandTime, int64_t timeRider, int64_t serverNow)
        : Ember::Exception(Ember::Format(
              "Command time: {0} is greater than server time {1} command timestamp {2} time rider {3}",
              static_cast<int64_t>(static_cast<uint64_t>(commandTime) - static_cast<uint64_t>(timeRider)),
              serverNow, commandTime, timeRider)) {}
    EMBER_JOURNAL_KIND(CommandTimeException)
};

class NotBornException : public Ember::Exception {
public:
    explicit NotBornException(std::string commandName)
        : Ember::Exception("The player was not born. Can't execute command " + commandName),
          CommandName(std::move(commandName)) {}
    EMBER_JOURNAL_KIND(NotBornException)

    std::string CommandName;
};

class CheatsAreNotAllowedException : public Ember::Exception {
public:
    explicit CheatsAreNotAllowedException(const std::string& commandName)
        : Ember::Exception("Cheat command [" + commandName + "] is not allowed for user.") {}
    EMBER_JOURNAL_KIND(CheatsAreNotAllowedException)
};

// Any failure while the record's command was checked or run; the failure is the cause.
class ExecuteException : public Ember::Exception {
public:
    // Base first, then fields: the message and the cause are taken before the moves. The record is
    // held by value as a plain JournalRecord, so an extended one loses its StateHash here.
    ExecuteException(std::exception_ptr error, Meta::Journal::JournalRecord journalRecord)
        : Ember::Exception("Exception while execute command " + journalRecord.CommandType, error),
          Error(std::move(error)),
          JournalRecord(std::move(journalRecord)) {}
    EMBER_JOURNAL_KIND(ExecuteException)

    std::exception_ptr Error;
    Meta::Journal::JournalRecord JournalRecord;
};

// Raised once the command has run and the index has moved, so the state keeps the change and the
// same record sent again is skipped.
class DesyncException : public Ember::Exception {
public:
    DesyncException(int32_t expectedHash, int32_t hash, Meta::Journal::JournalRecord record)
        : Ember::Exception(Ember::Format("Hash desync after command [{0}], expected [{1}], got [{2}]",
                                         record.CommandType, expectedHash, hash)),
          ExpectedHash(expectedHash),
          Hash(hash),
          Record(std::move(record)) {}
    EMBER_JOURNAL_KIND(DesyncException)

    int32_t ExpectedHash;
    int32_t Hash;
    Meta::Journal::JournalRecord Record;
};

#undef EMBER_JOURNAL_KIND

}  // namespace Meta::Exceptions::Journal
