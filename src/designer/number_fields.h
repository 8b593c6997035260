#pragma once
// What the number fields share: the re-read of the six tolerance texts that label the
// tolerance scheme.

namespace tombax::designer {

// Stores the normalised texts of B max, B min and f1..f4 (whatever their enabled state) as the
// scheme labels; the fields keep their own texts.
void ReadSchemeLabels();

}  // namespace tombax::designer
