// Save pict.: the picture as "tol_sch-" + number (a tolerance scheme, 300 pixels wide) or "vobix-" +
// number (a schematic, 628 pixels wide) + ".png" in the working directory.

#include "designer/picture_export.h"

#include "designer/form1.h"
#include "designer/unit.h"

namespace tombax::designer {
namespace {

constexpr int kPictureWidth = 628;
constexpr int kSchemeWidth = 300;

// Puts the picture control back to its full width when the save ends, with or without error.
class FullWidthAfterwards {
 public:
  explicit FullWidthAfterwards(TImage& image) : image_(image) {}
  ~FullWidthAfterwards() { image_.SetWidth(kPictureWidth); }
  FullWidthAfterwards(const FullWidthAfterwards&) = delete;
  FullWidthAfterwards& operator=(const FullWidthAfterwards&) = delete;

 private:
  TImage& image_;
};

}  // namespace

void Uloz_PNG(const ui::TBitmap& bitmap, const std::string& name) {
  ui::TPortableNetworkGraphic png;
  png.Assign(bitmap);
  png.SaveToFile(name + ".png");
}

// A schematic is saved while START is still enabled after it; anything else counts as a tolerance
// scheme. The counter advances only when the file was written.
void TForm1::Uloz_Obr(TControl* /*Sender*/) {
  ui::TBitmap bitmap;
  Design.Predpona = BitBtn_Start.Enabled() && Design.Posledni == 'S' ? "vobix-" : "tol_sch-";
  const std::string name = Design.Predpona + std::to_string(Design.Cislo_Obr);
  {
    FullWidthAfterwards restore(Image1);
    if (Design.Predpona.front() == 't') Image1.SetWidth(kSchemeWidth);
    bitmap.SetWidth(Image1.Width());
    bitmap.SetHeight(Image1.Height());
    bitmap.Canvas().CopyRect({0, 0, bitmap.Width(), bitmap.Height()}, Image1.Canvas(),
                             {0, 0, Image1.Width(), Image1.Height()});
    Uloz_PNG(bitmap, name);
  }
  Design.Cislo_Obr = static_cast<std::uint16_t>(Design.Cislo_Obr + 1);
}

}  // namespace tombax::designer
