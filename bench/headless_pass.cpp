// Whole passes of the program headless, on the in-memory platform: the piping screen with its
// help windows, the pipe check, the fluid screen, the calculation and the results, with the keys
// of one engineer's pass typed into every screen. Prints the passes per second, and the resident
// memory and the number of operator new calls after 100 and after 100,000 passes, among them
// restarts from the quit prompt with no window open and from inside two help windows. Fails when
// memory grows or anything is allocated after the first 100 passes.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "support/allocation_counter.h"
#include "support/headless.h"
#include "support/memory_platform.h"
#include "video_memory.h"

namespace {

using Keys = std::vector<PcKey>;

Keys repeated(const PcKey& key, int count) {
  return Keys(count, key);
}

// Backs the field's old text out, types the new one and moves on.
Keys retyped(int old_length, std::string_view text, const PcKey& exit = keys::enter) {
  return repeated(keys::backspace, old_length) + typed(text) + Keys{exit};
}

// 2-inch schedule 40 steel pipe, 100.5 ft, two gate valves and four elbows, for fields 1 to 12;
// Esc on field 13.
Keys piping_keys() {
  return retyped(5, "2") + retyped(3, "40") + retyped(8, "0.00015") + retyped(5, "100.5") +
         retyped(3, "2") + repeated(keys::enter, 6) + retyped(3, "4") + Keys{keys::esc};
}

// 100 GPM of water at 60 F: type, temperature, pressure, viscosity, units, specific gravity,
// density, flow, flow units.
Keys fluid_keys() {
  return retyped(1, "1") + retyped(4, "60") + Keys{keys::enter} + retyped(8, "1") +
         retyped(1, "2") + Keys{keys::enter, keys::enter} + retyped(6, "100") +
         retyped(1, "1", keys::esc);
}

// What the screen shows when a script waits at one of its check points.
enum class Expect { nothing, results, quit_prompt };

struct PassScript {
  Keys keys;
  int check_at;  // index of the key before which the screen must show `expect`
  Expect expect;
};

PassScript normal_pass() {
  Keys keys = piping_keys() + fluid_keys();
  const int results_key = static_cast<int>(keys.size());
  return {keys + Keys{keys::enter}, results_key, Expect::results};
}

// F10 at the results screen, then the empty answer: a restart with no window open.
PassScript quit_at_results() {
  Keys keys = piping_keys() + fluid_keys() + Keys{keys::f10};
  const int answer = static_cast<int>(keys.size());
  return {keys + Keys{keys::enter}, answer, Expect::quit_prompt};
}

// F1 over the sizes window of the piping screen's first field, F10 over both windows, then the
// empty answer: a restart from inside two windows.
PassScript quit_inside_help_windows() {
  return {{keys::f1, keys::f10, keys::enter}, 2, Expect::quit_prompt};
}

bool screen_shows(int row, int col, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (cell_at(row, col + static_cast<int>(i)).character != static_cast<std::uint8_t>(text[i]))
      return false;
  return true;
}

bool screen_as_expected(Expect expect) {
  switch (expect) {
    case Expect::nothing:
      return true;
    case Expect::results:
      return screen_shows(3, 32, "MORA KALVOR RESULTS");
    case Expect::quit_prompt:
      return screen_shows(23, 15, "Hit 'X' to EXIT, or any other key to restart? ");
  }
  return false;
}

long resident_bytes() {
  char text[128] = {};
  const int fd = open("/proc/self/statm", O_RDONLY);
  const ssize_t length = read(fd, text, sizeof text - 1);
  close(fd);
  if (length <= 0) return -1;
  long size_pages = 0;
  long resident_pages = 0;
  if (std::sscanf(text, "%ld %ld", &size_pages, &resident_pages) != 2) return -1;
  return resident_pages * sysconf(_SC_PAGESIZE);
}

struct Snapshot {
  long resident_bytes = 0;
  long allocations = 0;
};

// Feeds the title screen's key and the project screen's Esc, then one pass script after the
// other, chosen by choose_script, and stops after the given number of passes.
struct PassFeeder {
  PassFeeder(const std::vector<PassScript>& all_scripts, int (*choose)(long), long passes,
             long snapshot_pass)
      : scripts(all_scripts),
        choose_script(choose),
        passes_wanted(passes),
        snapshot_after(snapshot_pass) {}

  std::vector<PassScript> scripts;
  int (*choose_script)(long pass);
  long passes_wanted;
  long snapshot_after;
  Keys start_keys = {keys::enter, keys::esc};
  std::size_t start_index = 0;
  long passes_done = 0;
  int script = 0;
  int index = 0;
  Snapshot early;
  Snapshot late;
  bool out_of_step = false;

  bool next_key(PcKey& key) {
    if (passes_done == passes_wanted) return false;
    if (start_index < start_keys.size()) {
      key = start_keys[start_index++];
      return true;
    }
    const PassScript& current = scripts[script];
    if (index == current.check_at && !screen_as_expected(current.expect)) {
      out_of_step = true;
      return false;
    }
    key = current.keys[index++];
    if (index == static_cast<int>(current.keys.size())) end_of_pass();
    return true;
  }

  void end_of_pass() {
    ++passes_done;
    if (passes_done == snapshot_after) early = {resident_bytes(), allocation_count()};
    if (passes_done == passes_wanted) late = {resident_bytes(), allocation_count()};
    script = choose_script(passes_done);
    index = 0;
  }
};

// Runs the program until the feeder has had its passes; false when the screens did not follow.
bool run_passes(PassFeeder& feeder) {
  reset_headless_program();
  memory_platform::use_key_source([&feeder](PcKey& key) { return feeder.next_key(key); });
  run_program_with({});
  if (feeder.out_of_step)
    std::fprintf(stderr, "pass %ld: the screen is not what the pass script expects\n",
                 feeder.passes_done);
  return !feeder.out_of_step && feeder.passes_done == feeder.passes_wanted;
}

int always_normal(long) {
  return 0;
}

// One pass in ten restarts from the quit prompt at the results, one in ten from inside the help
// windows of the piping screen.
int mixed(long pass) {
  if (pass % 10 == 3) return 1;
  if (pass % 10 == 7) return 2;
  return 0;
}

constexpr long timed_passes = 100'000;
constexpr long memory_passes = 100'000;
constexpr long warm_up_passes = 100;

}  // namespace

int main() {
  const std::vector<PassScript> scripts = {normal_pass(), quit_at_results(),
                                           quit_inside_help_windows()};

  PassFeeder timed{scripts, always_normal, timed_passes, warm_up_passes};
  const auto start = std::chrono::steady_clock::now();
  if (!run_passes(timed)) return 1;
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("whole passes per second: %.0f (%ld passes of %zu keys in %.3f s)\n",
              static_cast<double>(timed.passes_done) / seconds.count(), timed.passes_done,
              scripts[0].keys.size(), seconds.count());

  PassFeeder memory{scripts, mixed, memory_passes, warm_up_passes};
  if (!run_passes(memory)) return 1;
  const Snapshot& early = memory.early;
  const Snapshot& late = memory.late;
  const long allocated = late.allocations - early.allocations;
  std::printf("resident memory after %ld passes: %ld KiB, after %ld passes: %ld KiB\n",
              warm_up_passes, early.resident_bytes / 1024, memory_passes,
              late.resident_bytes / 1024);
  std::printf("operator new calls in passes %ld to %ld: %ld\n", warm_up_passes + 1, memory_passes,
              allocated);
  const bool grew = late.resident_bytes != early.resident_bytes;
  if (grew) std::fprintf(stderr, "resident memory grew\n");
  if (allocated != 0) std::fprintf(stderr, "passes allocated\n");
  return grew || allocated != 0 ? 1 : 0;
}
