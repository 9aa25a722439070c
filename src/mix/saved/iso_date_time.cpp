/*
 * Formats instants as local ISO 8601 text and parses lenient ISO 8601 text back, working in
 * std::chrono days and durations and using QDateTime only for local-time rules. Parsing matches
 * one regular expression and turns the date into a day number that lets out-of-range fields carry
 * over. It then adds the time fields and applies Z, an offset, or local time.
 */
#include "mix/saved/iso_date_time.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cstdlib>

namespace tavrin::isoDateTime {
namespace {

using namespace std::chrono;

// Beyond about 273,000 years either side of 1970 an instant no longer fits the microsecond clock.
constexpr qint64 kMaxDaysFromEpoch = 100'000'000;

QString padded(qint64 value, int width) {
    // The sign is dropped here, so callers that need it prepend it: padded(-7, 4) gives "0007".
    return QStringLiteral("%1").arg(std::llabs(value), width, 10, QLatin1Char('0'));
}

QString formatYear(int year) {
    if (year >= 0 && year <= 9999)
        return padded(year, 4);
    if (year < 0 && year >= -9999)
        return u'-' + padded(year, 4);
    // Beyond four digits the year takes an explicit sign and six digits: 12345 gives "+012345",
    // while -5 gives "-0005".
    return (year < 0 ? u'-' : u'+') + padded(year, 6);
}

int fieldOr(const QRegularExpressionMatch& match, int group, int fallback) {
    const QStringView text = match.capturedView(group);
    return text.isEmpty() ? fallback : text.toInt();
}

// The first six fraction digits as microseconds; further digits are dropped.
int fractionMicroseconds(QStringView digits) {
    int micros = 0;
    for (int i = 0; i < 6; ++i)
        micros = micros * 10 + (i < digits.size() ? digits[i].digitValue() : 0);
    return micros;
}

// Days since 1970-01-01 of a proleptic Gregorian date whose month may lie outside 1..12 and whose
// day may lie outside the month.
qint64 daysFromCivil(qint64 year, qint64 month, qint64 day) {
    const qint64 months = year * 12 + (month - 1);
    // Floor division, so months before year 0 land in the year below: year 0, month 0 gives months
    // -1, hence year -1 and month 12; year 2024, month 13 gives 2025 and month 1.
    const qint64 normalisedYear = months >= 0 ? months / 12 : (months - 11) / 12;
    const auto normalisedMonth = static_cast<unsigned>(months - normalisedYear * 12 + 1);
    const sys_days first{year_month_day{std::chrono::year{static_cast<int>(normalisedYear)},
                                        std::chrono::month{normalisedMonth}, std::chrono::day{1}}};
    // The day is added as an offset from the 1st, so day 0 of March gives the last day of
    // February.
    return first.time_since_epoch().count() + day - 1;
}

// Treats the wall-clock fields of `naive` as local time.
std::optional<Timestamp> localToInstant(Timestamp naive) {
    const sys_days day = floor<days>(naive);
    const year_month_day date{day};
    const auto sinceMidnight = duration_cast<milliseconds>(naive - day);
    const QDateTime local(QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                static_cast<unsigned>(date.day())),
                          QTime::fromMSecsSinceStartOfDay(static_cast<int>(sinceMidnight.count())),
                          Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    // QDateTime keeps milliseconds only, so the microseconds below them are added back afterwards.
    const auto subMillisecond = naive - floor<milliseconds>(naive);
    return Timestamp{milliseconds{local.toMSecsSinceEpoch()}} + subMillisecond;
}

} // namespace

QString formatLocal(Timestamp instant) {
    const auto millis = floor<milliseconds>(instant);
    // The sub-millisecond remainder, 0..999, is appended as three more digits: 30.123456 seconds
    // formats as ".123" followed by "456".
    const auto micros = (instant - millis).count();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(millis.time_since_epoch().count(), Qt::LocalTime);
    const QDate date = local.date();
    const QTime time = local.time();
    QString text = formatYear(date.year()) + u'-' + padded(date.month(), 2) + u'-' + padded(date.day(), 2) +
                   u'T' + padded(time.hour(), 2) + u':' + padded(time.minute(), 2) + u':' +
                   padded(time.second(), 2) + u'.' + padded(time.msec(), 3);
    if (micros != 0)
        text += padded(micros, 3);
    return text;
}

std::optional<Timestamp> parse(QStringView text) {
    static const QRegularExpression pattern(
        uR"(^([+-]?[0-9]{4,6})-?([0-9]{2})-?([0-9]{2}))"
        uR"((?:[ T]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?)"
        uR"(( ?[zZ]| ?([-+])([0-9]{2})(?::?([0-9]{2}))?)?)?$)"_qs);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const qint64 dayNumber = daysFromCivil(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                                           match.capturedView(3).toInt());
    // Keeps the day count, and the microsecond sums below, inside the range the Timestamp clock
    // can hold.
    if (std::llabs(dayNumber) > kMaxDaysFromEpoch)
        return std::nullopt;
    const Timestamp naive = Timestamp{days{dayNumber}} + hours{fieldOr(match, 4, 0)} +
                            minutes{fieldOr(match, 5, 0)} + seconds{fieldOr(match, 6, 0)} +
                            microseconds{fractionMicroseconds(match.capturedView(7))};

    if (match.capturedView(8).isEmpty())
        return localToInstant(naive);
    // Group 8 holds the whole zone part and group 9 only an offset's sign, so a zone part without
    // a sign is Z and the fields are already UTC.
    if (match.capturedView(9).isEmpty())
        return naive; // "Z"
    const minutes offset = hours{fieldOr(match, 10, 0)} + minutes{fieldOr(match, 11, 0)};
    // A negative offset means the text is behind UTC: "10:00-02:00" becomes 12:00 UTC.
    return match.capturedView(9) == u"-" ? naive + offset : naive - offset;
}

} // namespace tavrin::isoDateTime
