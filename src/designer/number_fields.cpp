// The key handler of the twelve value fields and the re-read of the scheme labels.

#include "designer/number_fields.h"

#include <string>

#include "core/number_text.h"
#include "designer/form1.h"
#include "designer/tolerance_scheme.h"
#include "designer/unit.h"

namespace tombax::designer {
namespace {

// Backspace, Enter, "," "-" "." and the digits pass; every other key is swallowed, the
// substitute key of characters outside ASCII too.
bool IsNumberKey(char key) {
  return key == ui::kKeyBackspace || key == ui::kKeyEnter || (key >= ',' && key <= '.') ||
         (key >= '0' && key <= '9');
}

std::string NormalisedText(const ui::TEdit& field) {
  std::string text = field.Text();
  Cti_Cislo(text);
  return text;
}

}  // namespace

void ReadSchemeLabels() {
  TForm1& f = *Form1;
  Design.Text_Bmax = NormalisedText(f.Edit_bmax);
  Design.Text_Bmin = NormalisedText(f.Edit_bmin);
  Design.Text_f1 = NormalisedText(f.Edit_f1);
  Design.Text_f2 = NormalisedText(f.Edit_f2);
  Design.Text_f3 = NormalisedText(f.Edit_f3);
  Design.Text_f4 = NormalisedText(f.Edit_f4);
}

// Every key withdraws START and hides the messages; Enter redraws the scheme from the fields.
// Pasted characters and deletions reach it as keys as well, so any change by the user withdraws
// START and pasted text keeps only the number keys.
void TForm1::Precti_Hodnotu(TControl* /*Sender*/, char& Key) {
  BitBtn_Start.SetEnabled(false);
  Memo1.SetVisible(false);
  if (!IsNumberKey(Key)) Key = 0;
  if (Key == ui::kKeyEnter) {
    ReadSchemeLabels();
    Tol_Schema();
  }
}

}  // namespace tombax::designer
