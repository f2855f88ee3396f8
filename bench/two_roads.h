#pragma once

// The report of a benchmark that sets a layer's road against bare libxml2 in two phases at two
// sizes: the medians of both roads and their ratio per phase at each size, then how each road
// grew from the small size to the large one.

#include <cstdio>
#include <vector>

#include "bench_support.h"

namespace bench {

inline double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// The runs of one road: each phase and their sum, one value a run.
struct RoadSeries {
  std::vector<double> first, second, total;
  void add(double firstPhase, double secondPhase) {
    first.push_back(firstPhase);
    second.push_back(secondPhase);
    total.push_back(firstPhase + secondPhase);
  }
};

// Both roads at one size.
struct RoadsAtSize {
  int size = 0;
  RoadSeries layer, bare;
};

// How the table names the layer's road and the two phases.
struct RoadNames {
  const char* layer;
  const char* first;
  const char* second;
};

// The medians of both roads and their ratio, under a heading line the caller printed; `target`
// says what of the ratio is a target, or why none is.
inline void PrintRoads(const RoadsAtSize& r, const RoadNames& names, const char* target) {
  const double lf = Median(r.layer.first), ls = Median(r.layer.second), lt = Median(r.layer.total);
  const double bf = Median(r.bare.first), bs = Median(r.bare.second), bt = Median(r.bare.total);
  std::printf("  %-8s %10s %10s %10s\n", "road", names.first, names.second, "total");
  std::printf("  %-8s %10.2f %10.2f %10.2f\n", names.layer, lf, ls, lt);
  std::printf("  %-8s %10.2f %10.2f %10.2f\n", "libxml2", bf, bs, bt);
  std::printf("  %-8s %10.2f %10.2f %10.2f   (%s)\n", "ratio", Ratio(lf, bf), Ratio(ls, bs), Ratio(lt, bt),
              target);
}

// How many times the large run cost the small one, per phase and in total; `what` names what
// the sizes count, `target` what of the growth is a target.
inline void PrintGrowth(const RoadsAtSize& small, const RoadsAtSize& large, const RoadNames& names,
                        const char* what, const char* target) {
  auto growth = [](const std::vector<double>& to, const std::vector<double>& from) {
    return Ratio(Median(to), Median(from));
  };
  std::printf("growth %d -> %d %s (%.0f times as many)\n", small.size, large.size, what,
              double(large.size) / small.size);
  std::printf("  %-8s %10s %10s %10s\n", "road", names.first, names.second, "total");
  std::printf("  %-8s %10.2f %10.2f %10.2f   (%s)\n", names.layer, growth(large.layer.first, small.layer.first),
              growth(large.layer.second, small.layer.second), growth(large.layer.total, small.layer.total), target);
  std::printf("  %-8s %10.2f %10.2f %10.2f\n", "libxml2", growth(large.bare.first, small.bare.first),
              growth(large.bare.second, small.bare.second), growth(large.bare.total, small.bare.total));
}

}  // namespace bench
