#pragma once
// A freshly started main window for every test: unit initialised, TForm1 created headless.

#include <gtest/gtest.h>

#include <string>

#include "designer/form1.h"
#include "designer/unit.h"

namespace tombax::designer {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override;

  TForm1& form() { return *Form1; }
  ui::TCanvas& canvas() { return Form1->Image1.Canvas(); }
  // Types the text into the field key by key, as a user would (the key filter applies).
  void Type(ui::TEdit& field, const std::string& keys);
  // Replaces the field's text as the program itself does, without key events.
  void Put(ui::TEdit& field, const std::string& text) { field.SetText(text); }
  void PressEnter(ui::TEdit& field) { field.TypeKey(ui::kKeyEnter); }
  void Check() { form().BitBtn_Kontrola.Click(); }
  std::vector<std::string> MemoLines() const { return Form1->Memo1.Lines().All(); }
  // Writes the picture as a PNG named after the running test, for a person to look at.
  void SavePictureForFailure();
};

}  // namespace tombax::designer
