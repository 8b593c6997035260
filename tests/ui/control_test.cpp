// Property changes reach the control's observer exactly when a value changes; the picture
// control's canvas is made at the control's size and every drawing on it is reported.

#include <gtest/gtest.h>

#include <functional>

#include "recording_observer.h"
#include "ui/controls.h"

namespace tombax::ui {
namespace {

// A change applied to a fresh edit, and the properties its observer must then get, in order.
struct NotifyCase {
  const char* name;
  std::function<void(TEdit&)> change;
  std::vector<Property> expected;
};

// A fresh edit starts with empty text and clDefault colour. Setting either again therefore reports
// nothing. On an edit, SetCaption reports Text.
TEST(ControlObserver, EachPropertyChangeIsReportedOnce) {
  const std::vector<NotifyCase> cases = {
      {"caption of an edit is its text", [](TEdit& e) { e.SetCaption("2.5"); }, {Property::Text}},
      {"text", [](TEdit& e) { e.SetText("2.5"); }, {Property::Text}},
      {"same text again", [](TEdit& e) { e.SetText(""); }, {}},
      {"enabled", [](TEdit& e) { e.SetEnabled(false); }, {Property::Enabled}},
      {"visible", [](TEdit& e) { e.SetVisible(false); }, {Property::Visible}},
      {"colour", [](TEdit& e) { e.SetColor(0x7777FF); }, {Property::Color}},
      {"same colour", [](TEdit& e) { e.SetColor(clDefault); }, {}},
      {"font colour", [](TEdit& e) { e.Font().SetColor(clRed); }, {Property::Font}},
      {"width", [](TEdit& e) { e.SetWidth(300); }, {Property::Bounds}},
      {"read-only", [](TEdit& e) { e.SetReadOnly(true); }, {Property::ReadOnly}},
  };
  for (const NotifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new edit and observer for each case keep changes from one case out of the next.
    TEdit edit("Edit_bmax");
    RecordingObserver observer;
    edit.SetObserver(&observer);
    c.change(edit);
    std::vector<RecordingObserver::Change> expected;
    // The observer records pairs of control name and property, so the expected list uses the
    // edit's name.
    for (Property what : c.expected) expected.push_back({"Edit_bmax", what});
    EXPECT_EQ(observer.changes, expected);
  }
}

// A label reports a caption change as Caption, unlike an edit's Text.
TEST(ControlObserver, LabelCaptionIsReportedAsCaption) {
  TLabel label("Label_OhmZdr");
  RecordingObserver observer;
  label.SetObserver(&observer);
  label.SetCaption("\u03A9");
  EXPECT_EQ(observer.changes, (std::vector<RecordingObserver::Change>{{"Label_OhmZdr", Property::Caption}}));
}

// The second SetParent must also take the label out of the first panel's children.
TEST(ControlTree, ReparentingMovesTheChild) {
  TPanel first("Panel_Typ");
  TPanel second("Panel_Druh");
  TLabel label("Label_Typ");
  label.SetParent(&first);
  label.SetParent(&second);
  EXPECT_TRUE(first.Children().empty());
  EXPECT_EQ(second.Children(), std::vector<TControl*>{&label});
  EXPECT_EQ(label.Parent(), &second);
}

// The canvas is made on the first Canvas() call, from the bounds' width and height. Making it
// reports nothing. The line and the text each report Picture, and the width change reports Bounds.
TEST(Image, CanvasIsMadeAtTheControlSizeAndDrawingRepaints) {
  TImage image("Image1");
  image.SetBounds(1, 183, 628, 178);
  RecordingObserver observer;
  image.SetObserver(&observer);
  EXPECT_FALSE(image.HasCanvas());
  TCanvas& canvas = image.Canvas();
  EXPECT_EQ(canvas.Width(), 628);
  EXPECT_EQ(canvas.Height(), 178);
  canvas.Line(0, 0, 10, 0);
  canvas.TextOut(0, 0, "L1");
  image.SetWidth(300);  // the picture keeps its canvas while the control narrows
  EXPECT_EQ(&image.Canvas(), &canvas);
  EXPECT_EQ(image.Canvas().Width(), 628);
  EXPECT_EQ(observer.changes, (std::vector<RecordingObserver::Change>{{"Image1", Property::Picture},
                                                                      {"Image1", Property::Picture},
                                                                      {"Image1", Property::Bounds}}));
}

}  // namespace
}  // namespace tombax::ui
