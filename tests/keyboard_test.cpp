// The keyboard's typeahead: a long burst of keys is kept whole, and the keys beyond its room are
// dropped with a beep each.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "support/headless.h"
#include "support/memory_platform.h"

namespace {

constexpr int typeahead_room = 4096;

// The n-th key of the burst: the digits over and over.
PcKey burst_key(int n) {
  return PcKey::plain(static_cast<char>('0' + n % 10));
}

TEST(Keyboard, KeepsFourThousandKeysTypedAheadAndBeepsForEachOneBeyond) {
  struct Case {
    int typed;
    int beeps;
  };
  for (const Case c : {Case{200, 0}, Case{typeahead_room, 0}, Case{typeahead_room + 3, 3}}) {
    reset_headless_program();
    int sent = 0;
    memory_platform::use_typeahead_source([&](PcKey& key) {
      if (sent == c.typed) return false;
      key = burst_key(sent++);
      return true;
    });
    trap_point();
    EXPECT_EQ(memory_platform::beeps(), c.beeps) << c.typed;
    const int kept = c.typed - c.beeps;
    for (int n = 0; n < kept; ++n) ASSERT_EQ(wait_for_key(), burst_key(n)) << c.typed << ": " << n;
    EXPECT_THROW(wait_for_key(), ScriptEnded) << c.typed << ": nothing more";
  }
}

}  // namespace
