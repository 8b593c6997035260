// The main window in real use: Check with the initial values and with a B max of 0, what
// typing into a value field shows, and every change of a value field withdrawing START, all
// entered with real clicks, key presses and the clipboard.

#include <X11/keysym.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "designer_window.h"
#include "gtk_widgets.h"

namespace tombax::e2e {
namespace {

// The error mark $7777FF (blue, green, red) as X gives it, 0xRRGGBB.
constexpr std::uint32_t kErrorMark = 0xFF7777;

// Where the low-pass scheme writes its f1 label ("1.00" at (92, 100) of the picture, whose
// corner is at (1, 183) of the window), with room for the label's height and other lengths.
constexpr int kF1LabelLeft = 1 + 70;
constexpr int kF1LabelTop = 183 + 98;
constexpr int kF1LabelWidth = 60;
constexpr int kF1LabelHeight = 22;

double ShareOfColourIn(const WindowPixels& pixels, std::uint32_t colour, const std::string& name) {
  const GdkRectangle place = PlaceInWindow(NamedWidget(name));
  return pixels.ShareOf(colour, place.x, place.y, place.width, place.height);
}

std::vector<std::uint32_t> F1Label(const WindowPixels& pixels) {
  return pixels.Region(kF1LabelLeft, kF1LabelTop, kF1LabelWidth, kF1LabelHeight);
}

TEST_F(DesignerWindowTest, CheckOfTheInitialValuesShowsOrderThreeAndEnablesStart) {
  int start_clicks = 0;
  Form().BitBtn_Start.OnClick = [&start_clicks, start = Form().BitBtn_Start.OnClick](
                                    ui::TControl* sender) {
    ++start_clicks;
    if (start) start(sender);
  };
  GtkWidget* start_button = NamedWidget("BitBtn_Start");
  ASSERT_FALSE(gtk_widget_is_sensitive(start_button));

  ClickOn("BitBtn_Kontrola");
  ASSERT_TRUE(WaitFor([start_button] { return gtk_widget_is_sensitive(start_button) != 0; }));
  EXPECT_EQ(EntryText("SpinEdit_Stupen"), "3");
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(NamedWidget("Label_Stupen"))), "Order (3):");

  ClickOn("BitBtn_Start");
  EXPECT_TRUE(WaitFor([&start_clicks] { return start_clicks > 0; }));
  EXPECT_EQ(start_clicks, 1);
}

TEST_F(DesignerWindowTest, CheckOfBmaxZeroListsItsMessageAndMarksTheField) {
  ASSERT_NO_FATAL_FAILURE(ClearField("Edit_bmax"));
  Type("0");
  ASSERT_EQ(EntryText("Edit_bmax"), "0");

  ClickOn("BitBtn_Kontrola");
  GtkWidget* memo = NamedWidget("Memo1");
  ASSERT_TRUE(WaitFor([memo] { return gtk_widget_get_mapped(memo) != 0; }));
  EXPECT_EQ(TextViewText(memo), " B max >= 0dB");
  const WindowPixels pixels = Grab();
  // The field's face is the mark wherever its text "0.00" and frame leave it; B min, which
  // passed, shows none of it.
  EXPECT_GT(ShareOfColourIn(pixels, kErrorMark, "Edit_bmax"), 0.4);
  EXPECT_LT(ShareOfColourIn(pixels, kErrorMark, "Edit_bmin"), 0.05);
  EXPECT_FALSE(gtk_widget_is_sensitive(NamedWidget("BitBtn_Start")));
}

TEST_F(DesignerWindowTest, TypingPassesOnlyNumberKeysAndEnterRedrawsTheScheme) {
  const std::vector<std::uint32_t> label_at_start = F1Label(Grab());
  ASSERT_NO_FATAL_FAILURE(FocusField("Edit_f1"));
  // A letter, a blank, a plus sign and an exponent letter: none of them reaches the field.
  Type("a +e");
  EXPECT_EQ(EntryText("Edit_f1"), "1.00");

  ASSERT_NO_FATAL_FAILURE(ClearField("Edit_f1"));
  Type("1.5");
  EXPECT_EQ(EntryText("Edit_f1"), "1.5");
  // Typing alone leaves the scheme as it was.
  EXPECT_EQ(F1Label(Grab()), label_at_start);

  PressKey(XK_Return);
  EXPECT_TRUE(WaitFor([this, &label_at_start] { return F1Label(Grab()) != label_at_start; }));
  EXPECT_EQ(EntryText("Edit_f1"), "1.5");
}

TEST_F(DesignerWindowTest, EveryChangeOfAValueFieldWithdrawsStartAndKeepsOnlyNumberCharacters) {
  struct Case {
    const char* what;
    // Made after a clean Check, with Edit_f1 focused and its cursor at the end of "1.00".
    std::function<void()> change;
    const char* text;  // of Edit_f1 after the change
  };
  const Case cases[] = {
      {"typed letter outside ASCII is swallowed", [this] { PressKey(XK_odiaeresis); }, "1.00"},
      {"typed euro sign is swallowed", [this] { PressKey(XK_EuroSign); }, "1.00"},
      {"Ctrl+V pastes the number characters",
       [this] {
         gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "2a\u00F65", -1);
         PressKey(XK_v, XK_Control_L);
       },
       "1.0025"},
      {"middle click pastes the number characters",
       [this] {
         gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_PRIMARY), "7x", -1);
         MiddleClickAtEnd("Edit_f1");
       },
       "1.007"},
      {"dropped text keeps its number characters",
       [this] {
         Form().Edit_f2.SetText("3a5");
         ASSERT_NO_FATAL_FAILURE(FocusField("Edit_f2"));
         PressKey(XK_a, XK_Control_L);  // selects all
         DragSelection("Edit_f2", "Edit_f1");
       },
       "1.0035"},
      {"Delete removes a character",
       [this] {
         PressKey(XK_Home);
         PressKey(XK_Delete);
       },
       ".00"},
  };
  GtkWidget* start_button = NamedWidget("BitBtn_Start");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form().Edit_f1.SetText("1.00");
    Form().Edit_f2.SetText("2.00");
    ClickOn("BitBtn_Kontrola");
    ASSERT_TRUE(WaitFor([start_button] { return gtk_widget_is_sensitive(start_button) != 0; }));
    ASSERT_NO_FATAL_FAILURE(FocusField("Edit_f1"));
    ASSERT_TRUE(gtk_widget_is_sensitive(start_button));  // moving the cursor changes nothing

    c.change();
    EXPECT_TRUE(WaitFor([this, start_button, &c] {
      return EntryText("Edit_f1") == c.text && gtk_widget_is_sensitive(start_button) == 0;
    }));
    EXPECT_EQ(EntryText("Edit_f1"), c.text);
    EXPECT_EQ(Form().Edit_f1.Text(), c.text);
    EXPECT_FALSE(gtk_widget_is_sensitive(start_button));
  }
}

// A paste longer than the entry can hold is cut where the entry cuts it, so the field's text in
// the program is what the entry shows: selecting all and deleting leaves both empty.
TEST_F(DesignerWindowTest, ValueFieldHoldsExactlyWhatItShows) {
  ASSERT_NO_FATAL_FAILURE(ClearField("Edit_f1"));
  const std::string digits(100000, '5');
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), digits.c_str(), -1);
  PressKey(XK_v, XK_Control_L);
  ASSERT_TRUE(WaitFor([this] { return !Form().Edit_f1.Text().empty(); }));
  Settle();
  // Sizes first: a failure then names them instead of printing the digits.
  EXPECT_EQ(EntryText("Edit_f1").size(), ui::kEditTextLimit);
  EXPECT_EQ(Form().Edit_f1.Text().size(), EntryText("Edit_f1").size());
  EXPECT_TRUE(Form().Edit_f1.Text() == EntryText("Edit_f1"));

  PressKey(XK_a, XK_Control_L);
  PressKey(XK_Delete);
  EXPECT_TRUE(WaitFor([this] { return EntryText("Edit_f1").empty(); }));
  EXPECT_EQ(Form().Edit_f1.Text().size(), 0U);
}

}  // namespace
}  // namespace tombax::e2e
