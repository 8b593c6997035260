// The main-window fixture shared by the form unit's tests.

#include "form_fixture.h"

#include "ui/application.h"

namespace tombax::designer {

void FormTest::SetUp() {
  InitializeUnit();
  ui::Application.CreateForm(Form1);
}

void FormTest::Type(ui::TEdit& field, const std::string& keys) {
  for (char key : keys) field.TypeKey(key);
}

void FormTest::SavePictureForFailure() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  canvas().SaveToPng(std::string(info->test_suite_name()) + "." + info->name() + ".png");
}

}  // namespace tombax::designer
