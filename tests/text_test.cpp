#include "text.h"

#include <gtest/gtest.h>

#include <string>

TEST(Text, KeepsWhatFitsOfEachAppendAndAssign) {
  Text text("AB");
  text += "CD";
  text += 'E';
  EXPECT_EQ(text.view(), "ABCDE");
  const std::string long_text(300, 'X');
  text += long_text;
  EXPECT_EQ(text.size(), Text::capacity);
  EXPECT_EQ(text.view(), "ABCDE" + std::string(Text::capacity - 5, 'X'));
  text += "Y";
  text.push_back('Z');
  EXPECT_TRUE(text.full());
  EXPECT_EQ(text[Text::capacity - 1], 'X');
  text.assign(long_text);
  EXPECT_EQ(text.view(), std::string(Text::capacity, 'X'));
}

TEST(Text, TakesAViewOfItself) {
  Text text("HEAD-TAIL");
  text += text.view();
  EXPECT_EQ(text.view(), "HEAD-TAILHEAD-TAIL");
  text.assign(text.view().substr(5));
  EXPECT_EQ(text.view(), "TAILHEAD-TAIL");
  text.assign(text.view());
  EXPECT_EQ(text.view(), "TAILHEAD-TAIL");
}
