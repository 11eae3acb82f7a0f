// The text field: focus by tap, typed and erased UTF-8, input-method compositions, the character limit.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiFixture.h"

namespace velmo {
namespace {

class TextFieldTest : public test::UiTest {
 protected:
  // The field gets its label and hint by pointer, and the frame at the end runs before any test
  // taps it.
  TextFieldTest() {
    canvas = &MakeCanvas(CanvasLayer::Middle);
    Node& node = MakeBox(canvas->GetNode(), "Field", {0, 0}, {600, 120});
    field = &node.Add<TextField>();
    Node& label = node.AddChild("Label");
    label.Add<RectTransform>();
    field->textView = &label.Add<Text>();
    field->placeholder = &node.AddChild("Hint");
    Frames(1);
  }
  Canvas* canvas = nullptr;
  TextField* field = nullptr;
};

TEST(TextFieldText, BrokenUtf8AndControlCharactersAreDroppedAndCharactersCounted) {
  struct Case {
    std::string given, clean;
    std::size_t length;
  };
  // The broken inputs are bytes that UTF-8 never uses, a sequence cut short, an overlong form and
  // an encoded surrogate. Only the bad bytes go; valid text around them stays, and the length
  // counts code points, so 😀é is 2.
  for (const Case& c :
       {Case{"王小明", "王小明", 3}, Case{"a\nb\tc\x7f", "abc", 3}, Case{"x\xff\xfey", "xy", 2},
        Case{"\xe7\x8e", "", 0}, Case{"\xc0\xaf", "", 0}, Case{"\xed\xa0\x80z", "z", 1}, Case{"😀é", "😀é", 2}}) {
    EXPECT_EQ(TextField::Clean(c.given), c.clean) << c.given;
    EXPECT_EQ(TextField::Length(c.clean), c.length) << c.given;
  }
  EXPECT_EQ(TextField::DropLast("ab王"), "ab");
  EXPECT_EQ(TextField::DropLast("😀"), "");
  EXPECT_EQ(TextField::DropLast(""), "");
}

TEST_F(TextFieldTest, TypingReachesOnlyAFocusedFieldAndAPressElsewhereLetsGo) {
  std::vector<std::string> changes;
  field->onValueChanged.Add(*field, [&](const std::string& v) { changes.push_back(v); });
  input.Type("lost");
  Frames(1);
  EXPECT_EQ(field->Value(), "");
  EXPECT_TRUE(field->placeholder->ActiveSelf());

  Tap(Px(*canvas, {0, 0}));
  ASSERT_TRUE(field->Focused());
  EXPECT_FALSE(field->placeholder->ActiveSelf());
  // Both pieces arrive in one frame and are reported as a single change, which is why the list
  // below holds two entries and not three.
  input.Type("李");
  input.Type("x1");
  Frames(1);
  input.Erase();
  Frames(1);
  EXPECT_EQ(field->Value(), "李x");
  EXPECT_EQ(changes, (std::vector<std::string>{"李x1", "李x"}));

  // A composition shows after the value but is not part of it until committed.
  input.Compose("zhang");
  Frames(1);
  EXPECT_NE(field->textView->Shown().find("zhang"), std::string::npos);
  EXPECT_EQ(field->Value(), "李x");
  // Typed text ends the composition: it joins the value, and the composed letters leave the label.
  input.Type("张");
  Frames(1);
  EXPECT_EQ(field->Value(), "李x张");
  EXPECT_EQ(field->textView->Shown().find("zhang"), std::string::npos);

  // The field is 120 high about the centre, so y 600 is well outside it.
  Tap(Px(*canvas, {0, 600}));
  EXPECT_FALSE(field->Focused());
  input.Type("late");
  Frames(1);
  EXPECT_EQ(field->Value(), "李x张");
  EXPECT_EQ(field->textView->Shown(), "李x张");
}

TEST_F(TextFieldTest, TheLimitCountsCharactersNotBytes) {
  field->characterLimit = 4;
  Tap(Px(*canvas, {0, 0}));
  input.Type("12345678");
  Frames(1);
  EXPECT_EQ(field->Value(), "1234");
  // Emptying the value keeps the focus, so the next text lands without another tap. Its five
  // characters take 15 bytes; a limit of 4 bytes would have kept just one of them whole.
  field->SetValue("");
  input.Type("王小明先生");
  Frames(1);
  EXPECT_EQ(field->Value(), "王小明先");
}

}  // namespace
}  // namespace velmo
