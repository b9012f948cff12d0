/*
 * Feeds known frame lengths in milliseconds into a fresh FrameTimes per test and checks what it
 * derives from them: bucket counts, longest frame, slow frames, percentiles and the printed
 * histogram.
 */
#include "engine/frame_times.h"

#include <gtest/gtest.h>

namespace rp {
namespace {

TEST(FrameTimes, SortsFramesIntoDoublingBuckets) {
  FrameTimes times;
  // A bucket includes its lower edge: 1.0, 4.0 and 64.0 count in 1-2, 4-8 and 64+.
  for (double ms : {0.2, 0.99, 1.0, 3.9, 4.0, 15.0, 33.5, 64.0, 250.0}) times.Add(ms);
  // < 1, 1-2, 2-4, 4-8, 8-16, 16-32, 32-64, 64+
  const std::array<long, FrameTimes::kBuckets> expected = {2, 1, 1, 1, 1, 0, 1, 2};
  EXPECT_EQ(times.buckets(), expected);
  EXPECT_EQ(times.frames(), 9);
  EXPECT_EQ(FrameTimes::BucketName(0), "< 1 ms");
  EXPECT_EQ(FrameTimes::BucketName(3), "4-8 ms");
  EXPECT_EQ(FrameTimes::BucketName(FrameTimes::kBuckets - 1), "64+ ms");
}

TEST(FrameTimes, RemembersTheLongestFrameAndCountsTheSlowOnes) {
  FrameTimes times;
  for (double ms : {2.0, 40.0, 1.0, 33.0, 12.0}) times.Add(ms);
  EXPECT_DOUBLE_EQ(times.longestMs(), 40.0);
  // Frames are numbered from 1: 40.0 was the second one added.
  EXPECT_EQ(times.longestFrame(), 2);
  EXPECT_EQ(times.Over(33.0), 1);  // exactly 33 ms is within the budget
  EXPECT_DOUBLE_EQ(times.totalMs(), 88.0);
  // Sorted, the frames are 1, 2, 12, 33, 40; half way is the third.
  EXPECT_DOUBLE_EQ(times.Percentile(0.5), 12.0);
  EXPECT_DOUBLE_EQ(times.Percentile(1.0), 40.0);
}

TEST(FrameTimes, HistogramShowsEveryBucketAndMarksALoneHitch) {
  FrameTimes times;
  for (int i = 0; i < 1000; ++i) times.Add(0.5);
  times.Add(100);
  const std::string text = times.Histogram();
  EXPECT_NE(text.find("< 1 ms    1000  " + std::string(40, '#')), std::string::npos) << text;
  // One frame against 1000 would scale to 0.04 of a mark out of 40, yet it still gets one.
  EXPECT_NE(text.find("64+ ms       1  #\n"), std::string::npos) << text;
  EXPECT_NE(text.find("16-32 ms       0  \n"), std::string::npos) << text;
}

TEST(FrameTimes, EmptyRunReportsZeros) {
  FrameTimes times;
  EXPECT_EQ(times.frames(), 0);
  EXPECT_EQ(times.Percentile(0.99), 0);
  EXPECT_EQ(times.longestMs(), 0);
}

}  // namespace
}  // namespace rp
