#include "driver/furniture.h"

#include <cmath>

#include "job.h"
#include "platform/keyboard.h"
#include "screen/cells.h"
#include "screen/cursor_output.h"

Text soft_key_labels[10];

namespace {

constexpr char full_block = static_cast<char>(219);
constexpr char left_half_block = static_cast<char>(221);
constexpr char right_half_block = static_cast<char>(222);

void write_block_row() {
  for (int i = 0; i < 79; ++i) write_text(std::string_view(&full_block, 1));
}

// Three full blocks, a left half block, blanks (or the title) to column 75, a right half block and
// three full blocks.
void write_framed_row(std::string_view title) {
  write_text({&full_block, 1});
  write_text({&full_block, 1});
  write_text({&full_block, 1});
  write_text({&left_half_block, 1});
  const int length = static_cast<int>(title.size());
  const int title_col =
      static_cast<int>(std::nearbyint(41.0 - static_cast<double>(length) / 2.0));  // halves even
  if (!title.empty()) {
    tab_to(title_col);
    write_text(title);
  }
  tab_to(76);
  write_text({&right_half_block, 1});
  write_text({&full_block, 1});
  write_text({&full_block, 1});
  write_text({&full_block, 1});
}

}  // namespace

void draw_header() {
  locate(1, 1);
  write_block_row();
  locate(2, 1);
  write_framed_row("");
  locate(3, 1);
  write_framed_row(job.screen_title.view());
  locate(4, 1);
  write_framed_row("");
  locate(5, 1);
  write_block_row();
  locate(6, 1);
}

void show_key_line() {
  video.key_line_shown = true;
  const std::uint8_t normal = video.current_attribute;
  const std::uint8_t reverse =
      static_cast<std::uint8_t>(((normal & 0x07) << 4) | ((normal >> 4) & 0x07));
  int col = 1;
  for (int k = 1; k <= 10; ++k) {
    if (k > 1) cell_at(25, col++) = {' ', normal};
    cell_at(25, col++) = {static_cast<std::uint8_t>('0' + k % 10), normal};
    const std::string_view label = soft_key_labels[k - 1].view().substr(0, 6);
    for (int i = 0; i < 6; ++i) {
      const bool in_label = i < static_cast<int>(label.size());
      cell_at(25, col++) = {static_cast<std::uint8_t>(in_label ? label[i] : ' '),
                            in_label ? reverse : normal};
    }
  }
}

void wait_any_key() {
  locate(23, 23);
  set_colour(23, 1, 1);
  write_line("Strike Any Key to Continue");
  wait_for_key();
}
