// The whole program under a long run of seeded random keys: it must never crash, hang, trip a
// sanitizer, stack up more windows than its screens use or show the text of a number that is not
// a number. Every key wait is a check point. The quit prompt and the pipe lookup's choice prompt
// get whole typed answers; an answer that ends the program starts a fresh run.
//
// KALVOR_SOAK_SEED and KALVOR_SOAK_KEYS choose the seed and the number of keys; a failure names
// both, so that it can be replayed exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "screen/video.h"
#include "screen/windows.h"
#include "support/headless.h"
#include "support/memory_platform.h"

namespace {

constexpr std::uint64_t default_seed = 1987;
constexpr long default_keys = 20'000;
constexpr int most_windows_open = 3;  // a piping help window, F1 help over it, one more
constexpr unsigned watchdog_seconds = 30;
constexpr std::size_t keys_remembered = 40;

// ---- Settings ----

struct SoakSettings {
  std::uint64_t seed = default_seed;
  long keys = default_keys;
};

SoakSettings settings_from_environment() {
  SoakSettings settings;
  if (const char* seed = std::getenv("KALVOR_SOAK_SEED")) settings.seed = std::strtoull(seed, 0, 0);
  if (const char* keys = std::getenv("KALVOR_SOAK_KEYS")) settings.keys = std::strtol(keys, 0, 0);
  return settings;
}

// ---- Watchdog: a program that stops asking for keys fails instead of blocking the run ----

volatile std::sig_atomic_t watched_seed_low = 0;
volatile std::sig_atomic_t watched_key = 0;

void write_number(long value) {
  char digits[24];
  int length = 0;
  do {
    digits[sizeof digits - 1 - length++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && length < static_cast<int>(sizeof digits));
  [[maybe_unused]] auto written = write(STDERR_FILENO, digits + sizeof digits - length, length);
}

void write_message(const char* text) {
  [[maybe_unused]] auto written = write(STDERR_FILENO, text, std::char_traits<char>::length(text));
}

void watchdog_fired(int) {
  write_message("\nsoak: no key wait for a long time, the program hangs (seed ");
  write_number(watched_seed_low);
  write_message(", key ");
  write_number(watched_key);
  write_message(")\n");
  _exit(1);
}

struct Watchdog {
  Watchdog() { std::signal(SIGALRM, watchdog_fired); }
  ~Watchdog() {
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
  }
  void pet(std::uint64_t seed, long key) {
    watched_seed_low = static_cast<std::sig_atomic_t>(seed & 0x7fffffff);
    watched_key = static_cast<std::sig_atomic_t>(key);
    alarm(watchdog_seconds);
  }
};

// ---- Random keys ----

using Keys = std::vector<PcKey>;
using Random = std::mt19937_64;

int random_below(Random& random, int bound) {
  return static_cast<int>(random() % static_cast<std::uint64_t>(bound));
}

template <typename T>
const T& random_pick(Random& random, const std::vector<T>& items) {
  return items[random_below(random, static_cast<int>(items.size()))];
}

// Printable characters without N and F (either case): no typed text can spell NAN or INF, so that
// these words on the screen always come from a number.
char random_printable(Random& random) {
  for (;;) {
    const char c = static_cast<char>(' ' + random_below(random, 95));
    if (c != 'n' && c != 'N' && c != 'f' && c != 'F') return c;
  }
}

PcKey random_control_character(Random& random) {
  const int c = 1 + random_below(random, 32);  // 1 to 31 and DEL
  return PcKey::plain(static_cast<char>(c == 32 ? 127 : c));
}

PcKey random_high_byte(Random& random) {
  return PcKey::plain(static_cast<char>(128 + random_below(random, 128)));
}

const std::vector<PcKey> cursor_keys = {keys::left, keys::right, keys::home,
                                        keys::end,  keys::pgup,  keys::pgdn};
// F2 to F9, and the Alt+F1 and Alt+F9 codes, which the key reader upper-cases into Up and Down.
const std::vector<PcKey> other_function_keys = {
    keys::f2,
    PcKey::extended('='),
    PcKey::extended('>'),
    PcKey::extended('?'),
    PcKey::extended('@'),
    PcKey::extended('A'),
    PcKey::extended('B'),
    keys::f9,
    PcKey::extended('h'),
    PcKey::extended('p'),
};

enum class KeyKind {
  digit,
  point,
  enter,
  esc,
  up,
  down,
  backspace,
  tab,
  printable,
  control,
  high_byte,
  cursor,
  other_function,
  any_extended,
  f1,
  f10
};

struct WeightedKind {
  KeyKind kind;
  int weight;
};

// Enter, Esc and the digits come most often, so that screens are left, numbers are typed and
// passes run through to their results.
constexpr WeightedKind key_weights[] = {
    {KeyKind::digit, 200},
    {KeyKind::point, 50},
    {KeyKind::enter, 140},
    {KeyKind::esc, 90},
    {KeyKind::up, 40},
    {KeyKind::down, 40},
    {KeyKind::backspace, 60},
    {KeyKind::tab, 8},
    {KeyKind::printable, 100},
    {KeyKind::control, 8},
    {KeyKind::high_byte, 25},
    {KeyKind::cursor, 25},
    {KeyKind::other_function, 10},
    {KeyKind::any_extended, 5},
    {KeyKind::f1, 12},
    {KeyKind::f10, 6},
};

KeyKind random_kind(Random& random) {
  int total = 0;
  for (const WeightedKind& entry : key_weights) total += entry.weight;
  int pick = random_below(random, total);
  for (const WeightedKind& entry : key_weights) {
    if (pick < entry.weight) return entry.kind;
    pick -= entry.weight;
  }
  return KeyKind::enter;
}

PcKey random_key(Random& random) {
  switch (random_kind(random)) {
    case KeyKind::digit:
      return PcKey::plain(static_cast<char>('0' + random_below(random, 10)));
    case KeyKind::point:
      return PcKey::plain('.');
    case KeyKind::enter:
      return keys::enter;
    case KeyKind::esc:
      return keys::esc;
    case KeyKind::up:
      return keys::up;
    case KeyKind::down:
      return keys::down;
    case KeyKind::backspace:
      return keys::backspace;
    case KeyKind::tab:
      return keys::tab;
    case KeyKind::printable:
      return PcKey::plain(random_printable(random));
    case KeyKind::control:
      return random_control_character(random);
    case KeyKind::high_byte:
      return random_high_byte(random);
    case KeyKind::cursor:
      return random_pick(random, cursor_keys);
    case KeyKind::other_function:
      return random_pick(random, other_function_keys);
    case KeyKind::any_extended:
      return PcKey::extended(static_cast<char>(1 + random_below(random, 255)));
    case KeyKind::f1:
      return keys::f1;
    case KeyKind::f10:
      return keys::f10;
  }
  return keys::enter;
}

// ---- Answers to the line inputs ----

Keys random_text(Random& random, int length) {
  Keys text;
  for (int i = 0; i < length; ++i) text.push_back(PcKey::plain(random_printable(random)));
  return text;
}

// Answers that are typed, edited and ended with Enter: some end the program, most restart.
Keys random_quit_answer(Random& random) {
  const std::vector<Keys> restarting = {
      {},
      typed("y"),
      typed("x "),
      typed("xx"),
      typed("\"y\"x"),
      typed("X") + Keys{keys::backspace},
      typed("x") + Keys{keys::left} + typed("yes"),
      typed("x") + Keys{keys::esc},
      typed("x") + Keys{keys::f10},  // the quit prompt again, after the restart
  };
  const std::vector<Keys> ending = {
      typed("x"),
      typed("X"),
      typed(" \tx"),
      typed("\"x\"y"),
      typed("x,y"),
      typed("abc") + Keys{keys::esc} + typed("x"),
      typed("x") + Keys{keys::f1},  // help first, after Enter, then the end
  };
  Keys answer;
  const int pick = random_below(random, 100);
  if (pick < 12)
    answer = random_pick(random, ending);
  else if (pick < 20)
    answer = random_text(random, pick < 16 ? 1 + random_below(random, 6) : 300);
  else
    answer = random_pick(random, restarting);
  return answer + Keys{keys::enter};
}

// The manual definition comes most often: its screen is the one that is otherwise rarely reached.
Keys random_choice_answer(Random& random) {
  const std::vector<Keys> answers = {
      typed("M"),
      typed("m"),
      typed("  m"),
      typed("\"M\""),
      typed("m,r"),
      typed("M"),
      typed("R"),
      typed("r"),
      {},
      typed("RM"),
      typed("r "),
      typed("x"),
      typed("M") + Keys{keys::f1},
  };
  Keys answer = random_below(random, 10) == 0 ? random_text(random, 1 + random_below(random, 300))
                                              : random_pick(random, answers);
  return answer + Keys{keys::enter};
}

// ---- What the screen shows ----

std::string row_string(int row) {
  return row_text(row);
}

bool shows(int row, int col, std::string_view text) {
  return row_text(row, col, col + static_cast<int>(text.size()) - 1) == text;
}

// The line inputs leave the cursor on their prompt's row until Enter.
bool at_quit_prompt() {
  return video.cursor_row == 23 && shows(23, 15, "Hit 'X' to EXIT, or any other key to restart? ");
}

bool at_choice_prompt() {
  return video.cursor_row == 13 && shows(13, 30, "CHOICE.....? ");
}

bool is_letter(std::uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string upper_case(std::string word) {
  for (char& c : word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return word;
}

// A word on the screen that only a number gone wrong writes, or "" when there is none.
std::string undefined_number_word() {
  for (int row = 1; row <= screen_rows; ++row) {
    const std::string text = row_string(row);
    for (std::size_t start = 0; start < text.size();) {
      if (!is_letter(static_cast<std::uint8_t>(text[start]))) {
        ++start;
        continue;
      }
      std::size_t end = start;
      while (end < text.size() && is_letter(static_cast<std::uint8_t>(text[end]))) ++end;
      const std::string word = upper_case(text.substr(start, end - start));
      if (word == "NAN" || word == "INF" || word == "INFINITY")
        return word + " in row " + std::to_string(row);
      start = end;
    }
  }
  return "";
}

std::string window_message() {
  for (int row = 1; row <= screen_rows; ++row) {
    const std::string text = row_string(row);
    for (const char* message : {"WINDOW STACK FULL", "NO WINDOW TO REMOVE"})
      if (text.find(message) != std::string::npos) return message;
  }
  return "";
}

// "" while all is well, else what is wrong.
std::string fault_on_screen() {
  if (windows.window_count > most_windows_open)
    return std::to_string(windows.window_count) + " windows open";
  if (windows.refused_windows > 0) return "a window was refused";
  const std::string message = window_message();
  if (!message.empty()) return "the screen shows " + message;
  const std::string word = undefined_number_word();
  if (!word.empty()) return "the screen shows " + word;
  return "";
}

std::string printable_screen() {
  std::string screen;
  for (int row = 1; row <= screen_rows; ++row) {
    std::string text = row_string(row);
    for (char& c : text)
      if (static_cast<std::uint8_t>(c) < 32 || static_cast<std::uint8_t>(c) > 126) c = '?';
    screen += text + "\n";
  }
  return screen;
}

std::string key_name(const PcKey& key) {
  std::ostringstream name;
  if (key.length == 2)
    name << "x" << static_cast<int>(static_cast<std::uint8_t>(key.chars[1]));
  else
    name << static_cast<int>(static_cast<std::uint8_t>(key.chars[0]));
  return name.str();
}

// ---- The run ----

struct SoakStatistics {
  long program_runs = 0;
  long results_screens = 0;
  long help_windows = 0;
  long quit_prompts = 0;
  long choice_prompts = 0;
  long manual_screens = 0;
};

class Soak {
 public:
  explicit Soak(SoakSettings settings) : settings_(settings), random_(settings.seed) {}

  // Runs the whole budget of keys; "" when nothing went wrong, else the failure report.
  std::string run() {
    while (failure_.empty() && keys_given_ < settings_.keys) {
      reset_program_state();
      memory_platform::use_key_source([this](PcKey& key) { return next_key(key); });
      ++statistics_.program_runs;
      run_program_with({});
    }
    return failure_;
  }

  const SoakStatistics& statistics() const { return statistics_; }

 private:
  bool next_key(PcKey& key) {
    watchdog_.pet(settings_.seed, keys_given_);
    if (pending_.empty()) {
      check_screen();
      if (!failure_.empty()) return false;
      count_what_is_shown();
      if (at_quit_prompt()) {
        ++statistics_.quit_prompts;
        queue(random_quit_answer(random_));
      } else if (at_choice_prompt()) {
        ++statistics_.choice_prompts;
        queue(random_choice_answer(random_));
      }
    }
    if (keys_given_ >= settings_.keys) return false;
    if (pending_.empty()) {
      key = random_key(random_);
    } else {
      key = pending_.front();
      pending_.pop_front();
    }
    remember(key);
    ++keys_given_;
    return true;
  }

  void queue(const Keys& answer) { pending_.insert(pending_.end(), answer.begin(), answer.end()); }

  void remember(const PcKey& key) {
    recent_.push_back(key);
    if (recent_.size() > keys_remembered) recent_.pop_front();
  }

  void count_what_is_shown() {
    if (shows(3, 32, "MORA KALVOR RESULTS") && shows(23, 23, "Strike Any Key to Continue"))
      ++statistics_.results_screens;
    if (shows(5, 32, "Help Screen #1")) ++statistics_.help_windows;
    if (shows(3, 30, "MANUAL PIPE DEFINITION")) ++statistics_.manual_screens;
  }

  void check_screen() {
    const std::string fault = fault_on_screen();
    if (fault.empty()) return;
    std::ostringstream report;
    report << fault << " before key " << keys_given_ << " of seed " << settings_.seed
           << " (replay: KALVOR_SOAK_SEED=" << settings_.seed << " KALVOR_SOAK_KEYS=" << keys_given_
           << ")\nlast keys (decimal, xNN extended):";
    for (const PcKey& key : recent_) report << " " << key_name(key);
    report << "\nscreen:\n" << printable_screen();
    failure_ = report.str();
  }

  SoakSettings settings_;
  Random random_;
  Watchdog watchdog_;
  long keys_given_ = 0;
  std::deque<PcKey> pending_;
  std::deque<PcKey> recent_;
  std::string failure_;
  SoakStatistics statistics_;
};

TEST(Soak, RandomKeysNeverBreakTheProgram) {
  const SoakSettings settings = settings_from_environment();
  Soak soak(settings);
  const std::string failure = soak.run();
  const SoakStatistics& seen = soak.statistics();
  std::cout << "soak: seed " << settings.seed << ", " << settings.keys << " keys, "
            << seen.program_runs << " program runs; key waits at the results "
            << seen.results_screens << ", in help " << seen.help_windows << ", at the quit prompt "
            << seen.quit_prompts << ", at the choice prompt " << seen.choice_prompts
            << ", on the manual pipe screen " << seen.manual_screens << "\n";
  ASSERT_EQ(failure, "");
  EXPECT_GT(seen.results_screens, 0) << "no pass ran through to its results";
}

}  // namespace
