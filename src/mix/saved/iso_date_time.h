#pragma once

#include <QString>
#include <QStringView>

#include <chrono>
#include <optional>

namespace tavrin {

// An instant with microsecond precision: saved mixes keep the microseconds of their save time.
using Timestamp = std::chrono::sys_time<std::chrono::microseconds>;

namespace isoDateTime {

// Local time without zone designator: "2024-05-01T10:20:30.123", with three more digits when the
// microseconds are not zero ("2024-05-01T10:20:30.123456"). Years outside 0..9999 get a sign and six digits.
QString formatLocal(Timestamp instant);

// Lenient ISO 8601: basic or extended form, "T" or a blank between date and time, minutes, seconds and
// fraction optional, any number of fraction digits (the first six count), "Z" or an offset, or local time
// when there is neither. Fields beyond their range carry over (the 32nd of January is the 1st of February).
std::optional<Timestamp> parse(QStringView text);

} // namespace isoDateTime
} // namespace tavrin
