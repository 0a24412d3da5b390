#pragma once
// A picture of a form as it would be on screen, for checking layouts by eye (works on the
// offscreen platform).
#include <QImage>

namespace ui {

class TForm;

// Lays the form out (showing it if needed, and hiding it again afterwards) and renders it.
QImage grabForm(TForm& form);

}  // namespace ui
