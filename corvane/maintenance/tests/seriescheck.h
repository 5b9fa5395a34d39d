/*
 * Cross-checks the chart series against the numbers parsed from the text reports. Clients and
 * files must agree in order as well as value, because both sides are walked by index. Per-file and
 * per-day cells are then looked up in the parsed maps, and a missing entry counts as zero.
 */
#pragma once

#include "corvane/maintenance/playchartseries.h"
#include "textreportfacts.h"

#include <gtest/gtest.h>

namespace vexotest {

// The series against the text reports: every number of both charts.
inline void ExpectSeriesEqual(const corvane::PlayChartSeries& series, const TextReportFacts& text)
{
    EXPECT_EQ(series.Clients(), text.clients);
    ASSERT_EQ(series.Files().size(), text.files.size());
    for (std::size_t f = 0; f < text.files.size(); ++f) {
        const corvane::PlayChartSeries::File& file = series.Files()[f];
        EXPECT_EQ(file.shown, text.files[f]);
        // The at() call throws when the report gave no total line for this file, which also fails
        // the test.
        EXPECT_EQ(file.total, text.fileTotal.at(file.shown)) << file.shown;
        ASSERT_EQ(file.perClient.size(), series.Clients().size());
        for (std::size_t c = 0; c < series.Clients().size(); ++c) {
            const auto key = std::pair(file.shown, series.Clients()[c]);
            const auto found = text.fileClientTotal.find(key);
            EXPECT_EQ(file.perClient[c], found == text.fileClientTotal.end() ? 0 : found->second)
                << file.shown << " / " << series.Clients()[c];
        }
    }
    std::size_t daysWithPlays = 0;
    for (std::size_t d = 0; d < series.Days().size(); ++d) {
        for (std::size_t c = 0; c < series.Clients().size(); ++c) {
            const auto found =
                text.clientDay.find(std::pair(series.Clients()[c], series.Days()[d]));
            daysWithPlays += found != text.clientDay.end();
            EXPECT_EQ(series.PerDay(c, d), found == text.clientDay.end() ? 0 : found->second)
                << series.Days()[d] << " / " << series.Clients()[c];
        }
    }
    // The loop above walks only the days the series has, so a day it lost would go unseen. With
    // three client days in the report and two met, this compares 2 with 3.
    EXPECT_EQ(daysWithPlays, text.clientDay.size());
}

} // namespace vexotest
