/*
 * Converts between QDateTime and tick counts by way of Julian days, which spares any calendar
 * arithmetic. 1 January 1970 UTC is 719,162 days after the first day, hence
 * 621,355,968,000,000,000 ticks before the kind is added.
 */
#include "platform/nrbf/Ticks.h"

#include <algorithm>

#include "platform/nrbf/Format.h"

namespace nrbf {
namespace {

constexpr std::uint64_t TicksPerMillisecond = 10'000;
constexpr std::uint64_t TicksPerDay = TicksPerMillisecond * 24 * 60 * 60 * 1000;
constexpr qint64 FirstDay = 1'721'426;  // 1 January 1, as a Julian day
constexpr qint64 LastDay = 5'373'484;   // 31 December 9999

constexpr int KindShift = 62;
constexpr std::uint64_t UtcKind = 1;
constexpr std::uint64_t LocalKind = 2;

}  // namespace

std::uint64_t ToTicks(const QDateTime& moment) {
    if (!moment.isValid())
        return 0;
    const bool isLocal = moment.timeSpec() == Qt::LocalTime;
    const QDateTime stored = isLocal ? moment : moment.toUTC();
    // Earlier or later dates move to the first or last day and keep their time of day, so the
    // subtraction can't go negative.
    const std::uint64_t days = std::clamp(stored.date().toJulianDay(), FirstDay, LastDay) - FirstDay;
    const std::uint64_t ticks = days * TicksPerDay + stored.time().msecsSinceStartOfDay() * TicksPerMillisecond;
    return ticks == 0 ? 0 : ticks | (isLocal ? LocalKind : UtcKind) << KindShift;
}

QDateTime FromTicks(std::uint64_t bits) {
    const std::uint64_t ticks = bits & ((std::uint64_t{1} << KindShift) - 1);
    if (ticks < TicksPerMillisecond)
        return {};
    const qint64 day = FirstDay + static_cast<qint64>(ticks / TicksPerDay);
    if (day > LastDay)
        throw Error("Malformed stream: a date lies beyond the year 9999");
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ticks % TicksPerDay / TicksPerMillisecond));
    // Only the UTC kind gives UTC; the other three values of the two bits read as local time.
    return {QDate::fromJulianDay(day), time, bits >> KindShift == UtcKind ? Qt::UTC : Qt::LocalTime};
}

}  // namespace nrbf
