// Forms built from registered layouts: every control with its initial state and no event
// raised, handlers bound by name afterwards, and broken layouts failing loudly.

#include "ui/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tombax::ui {
namespace {

// Only name, class and parent are set; every other field keeps its ControlLayout default. An empty
// parent puts the control directly on the form, as the panel shows.
ControlLayout Entry(const std::string& name, ControlClass cls, const std::string& parent = "") {
  ControlLayout entry;
  entry.name = name;
  entry.cls = cls;
  entry.parent = parent;
  return entry;
}

// A small window: a panel with two radio buttons, a spin edit, an edit, a button and a memo.
FormLayout SampleLayout() {
  FormLayout form;
  form.caption = "Form1";
  form.left = 312;
  form.top = 79;
  form.width = 444;
  form.height = 494;
  form.color = clCream;
  form.on_create = "Created";
  // The order of controls matters: the broken cases pick them by index. That gives 0 panel, 1 and
  // 2 radio buttons, 3 spin edit, 4 edit, 5 button, 6 memo.
  form.controls.push_back(Entry("Panel_Typ", ControlClass::Panel));
  ControlLayout pas = Entry("RadioButton_Pas", ControlClass::RadioButton, "Panel_Typ");
  pas.checked = true;
  pas.on_change = "Changed";
  ControlLayout akt = Entry("RadioButton_Akt", ControlClass::RadioButton, "Panel_Typ");
  akt.on_change = "Changed";
  akt.left = 11;
  akt.top = 45;
  akt.width = 49;
  akt.height = 17;
  akt.caption = "&active";
  ControlLayout spin = Entry("SpinEdit_Stupen", ControlClass::SpinEdit);
  spin.min_value = 2;
  spin.max_value = 9;
  spin.value = 2;
  spin.on_change = "Changed";
  ControlLayout edit = Entry("Edit_Rzat", ControlClass::Edit);
  edit.caption = "50";
  edit.read_only = true;
  edit.enabled = false;
  edit.on_key_press = "Swallow";
  ControlLayout button = Entry("BitBtn_Konec", ControlClass::BitBtn);
  button.color = clRed;
  button.font = {"Sans", 12, false, clWhite};
  button.on_click = "Clicked";
  ControlLayout memo = Entry("Memo1", ControlClass::Memo);
  memo.visible = false;
  memo.lines = {"  "};
  for (const ControlLayout& entry : {pas, akt, spin, edit, button, memo}) form.controls.push_back(entry);
  return form;
}

// A form whose published handlers append "handler:sender" to a log.
class TestForm : public TForm {
 public:
  // Only a reference to the log is kept, so the log must outlive the form.
  TestForm(const std::string& class_name, std::vector<std::string>& log)
      : TForm(class_name), log_(log) {}

 protected:
  // An unknown name yields an empty function; binding that name makes BindEventsAndCreate throw
  // std::logic_error. The handler logs the captured name and the sender's name.
  TNotifyEvent NotifyMethod(const std::string& name) override {
    if (name != "Created" && name != "Changed" && name != "Clicked") return {};
    return [this, name](TControl* sender) { log_.push_back(name + ":" + sender->Name()); };
  }
  // Setting the key to 0 swallows every key.
  TKeyPressEvent KeyPressMethod(const std::string& name) override {
    if (name != "Swallow") return {};
    return [](TControl*, char& key) { key = 0; };
  }

 private:
  std::vector<std::string>& log_;
};

class FormFromLayout : public ::testing::Test {
 protected:
  // The layout is registered once for the whole suite, before its first test. Each test gets its
  // own log.
  static void SetUpTestSuite() { RegisterLayout("TSampleForm", "FORMDATA", SampleLayout()); }
  std::vector<std::string> log;
};

// The form's name is the class name without its leading T. Nothing may be logged, because building
// binds no handlers. An unknown name makes FindComponent throw std::out_of_range.
TEST_F(FormFromLayout, BuildsEveryControlWithItsInitialStateAndRaisesNothing) {
  TestForm form("TSampleForm", log);
  EXPECT_EQ(form.Name(), "SampleForm");
  EXPECT_EQ(form.Caption(), "Form1");
  EXPECT_EQ(form.Width(), 444);
  EXPECT_EQ(form.Color(), clCream);
  const auto& pas = form.Component<TRadioButton>("RadioButton_Pas");
  const auto& akt = form.Component<TRadioButton>("RadioButton_Akt");
  EXPECT_TRUE(pas.Checked());
  EXPECT_FALSE(akt.Checked());
  EXPECT_EQ(akt.Parent(), &form.FindComponent("Panel_Typ"));
  EXPECT_EQ(pas.Parent()->Parent(), &form);
  EXPECT_EQ(akt.Caption(), "&active");
  EXPECT_EQ(akt.Top(), 45);
  EXPECT_FALSE(akt.OnChange);  // bound only by BindEventsAndCreate
  const auto& spin = form.Component<TSpinEdit>("SpinEdit_Stupen");
  EXPECT_EQ(spin.Value(), 2);
  EXPECT_EQ(spin.MaxValue(), 9);
  const auto& edit = form.Component<TEdit>("Edit_Rzat");
  EXPECT_EQ(edit.Text(), "50");
  EXPECT_TRUE(edit.ReadOnly());
  EXPECT_FALSE(edit.Enabled());
  const auto& button = form.Component<TBitBtn>("BitBtn_Konec");
  EXPECT_EQ(button.Color(), clRed);
  EXPECT_EQ(button.Font().Color(), clWhite);
  EXPECT_EQ(button.Font().Height(), 12);
  const auto& memo = form.Component<TMemo>("Memo1");
  EXPECT_FALSE(memo.Visible());
  EXPECT_EQ(memo.Lines().All(), std::vector<std::string>{"  "});
  EXPECT_TRUE(log.empty());
  EXPECT_THROW(form.FindComponent("Edit_bmax"), std::out_of_range);
}

// Creation is raised exactly once, after the handlers are bound.
TEST_F(FormFromLayout, BindingConnectsTheNamedHandlersThenRaisesCreation) {
  TestForm form("TSampleForm", log);
  form.BindEventsAndCreate();
  EXPECT_EQ(log, std::vector<std::string>{"Created:SampleForm"});
  log.clear();
  // Checking RadioButton_Akt also unchecks RadioButton_Pas. Both report Changed, Akt first.
  form.Component<TRadioButton>("RadioButton_Akt").SetChecked(true);
  form.Component<TSpinEdit>("SpinEdit_Stupen").SetValue(4);
  form.Component<TBitBtn>("BitBtn_Konec").Click();
  EXPECT_EQ(log, (std::vector<std::string>{"Changed:RadioButton_Akt", "Changed:RadioButton_Pas",
                                           "Changed:SpinEdit_Stupen", "Clicked:BitBtn_Konec"}));
  // KeyPress runs the handler even though the edit is disabled and read-only.
  EXPECT_EQ(form.Component<TEdit>("Edit_Rzat").KeyPress('5'), 0);
}

// Close must raise OnClose exactly once and leave the form marked closed.
TEST_F(FormFromLayout, CloseMarksTheFormClosedAndTellsTheLoop) {
  TestForm form("TSampleForm", log);
  int closes = 0;
  form.OnClose = [&] { ++closes; };
  form.Close();
  EXPECT_TRUE(form.Closed());
  EXPECT_EQ(closes, 1);
}

struct BrokenCase {
  const char* name;
  void (*breakit)(FormLayout&);
};

// Each broken form still builds; it fails only when bound.
TEST_F(FormFromLayout, BrokenBindingsFailWhenBound) {
  const std::vector<BrokenCase> cases = {
      {"unknown change handler", [](FormLayout& f) { f.controls[1].on_change = "nastav"; }},
      {"unknown click handler", [](FormLayout& f) { f.controls[5].on_click = "Konec"; }},
      {"unknown key handler", [](FormLayout& f) { f.controls[4].on_key_press = "Precti"; }},
      {"unknown creation handler", [](FormLayout& f) { f.on_create = "Aktivace"; }},
      {"click bound to a panel", [](FormLayout& f) { f.controls[0].on_click = "Clicked"; }},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    FormLayout layout = SampleLayout();
    c.breakit(layout);
    RegisterLayout("TBrokenForm", "FORMDATA", layout);
    TestForm form("TBrokenForm", log);
    EXPECT_THROW(form.BindEventsAndCreate(), std::logic_error);
  }
  // The log stays empty, so every binding failed before the creation handler ran.
  EXPECT_TRUE(log.empty());
}

// A duplicate name fails with std::logic_error. An unknown parent or an unregistered class fails
// with std::out_of_range, both while building.
TEST_F(FormFromLayout, BrokenLayoutsFailWhenBuilt) {
  FormLayout twice = SampleLayout();
  twice.controls.push_back(Entry("Memo1", ControlClass::Memo));
  RegisterLayout("TTwiceForm", "FORMDATA", twice);
  EXPECT_THROW(TestForm("TTwiceForm", log), std::logic_error);
  FormLayout orphan = SampleLayout();
  orphan.controls.push_back(Entry("Label_Typ", ControlClass::Label, "Panel_Missing"));
  RegisterLayout("TOrphanForm", "FORMDATA", orphan);
  EXPECT_THROW(TestForm("TOrphanForm", log), std::out_of_range);
  EXPECT_THROW(TestForm("TUnregisteredForm", log), std::out_of_range);
}

}  // namespace
}  // namespace tombax::ui
