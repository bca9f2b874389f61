/*
 * Holds one arena round as a plain record and turns it into a readable line of text. One
 * constructor copies a round under a new status, and ToString joins the fields with the help of
 * DateText and StatusName.
 */
#include "client/features/arena/ArenaRecords.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace Client::Arena {

namespace {

// Splits the date into whole days, counted from 1970-01-01, and the rest of the day. 90061 seconds
// become day 1 plus 3661 seconds, so 1970-01-02 01:01:01. Rounding down keeps the time of day from
// going negative for earlier dates; fractions of a second are cut off.
std::string DateText(DateTime date) {
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{std::chrono::sys_days(day.time_since_epoch())};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(date - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

const char* StatusName(PvpHistoryItemStatus status) {
    switch (status) {
        case PvpHistoryItemStatus::ToBeClaimed:
            return "ToBeClaimed";
        case PvpHistoryItemStatus::Claimed:
            return "Claimed";
        case PvpHistoryItemStatus::NoReward:
            return "NoReward";
    }
    // Reached by a value outside the three named ones, which leaves the status blank in ToString.
    return "";
}

}  // namespace

PvpHistoryItem::PvpHistoryItem(int32_t roundNumber, DateTime startDate, DateTime endDate,
                               std::string qualifyingLeague, int32_t rank, PvpHistoryItemStatus status)
    : RoundNumber(roundNumber),
      StartDate(startDate),
      EndDate(endDate),
      QualifyingLeague(std::move(qualifyingLeague)),
      Rank(rank),
      Status(status) {}

// Copies every field first and then replaces the status, leaving source as it was.
PvpHistoryItem::PvpHistoryItem(const PvpHistoryItem& source, PvpHistoryItemStatus status) : PvpHistoryItem(source) {
    Status = status;
}

std::string PvpHistoryItem::ToString() const {
    return "RoundNumber: " + std::to_string(RoundNumber) + ", StartDate: " + DateText(StartDate) +
           ", EndDate: " + DateText(EndDate) + ", QualifyingLeague: " + QualifyingLeague +
           ", Rank: " + std::to_string(Rank) + ", Status: " + StatusName(Status);
}

}  // namespace Client::Arena
