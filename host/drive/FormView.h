#pragma once
// What a form shows, as `erp-host drive` prints it (dump) and compares it (expect). Controls
// are read by their Qt kind, so the module's own control classes are read like the
// platform's without linking them.
//
//   form:<TAB>NAME<TAB>CLASS<TAB>CAPTION        (modal: for a modal form above it)
//   NAME<TAB>CLASS<TAB>enabled|disabled<TAB>TEXT one line per visible control and menu item
//   grid<TAB>NAME                               then, per grid: the captions of its visible
//   <TAB>CAPTION<TAB>...                        columns, one line per row (its number first,
//   N<TAB>CELL<TAB>...                          ">" before the current one) and, when a
//   footer<TAB>CELL<TAB>...                     column sums or counts, the footer
//
// Texts are escaped (\t, \n, \r, \\) so that every line stays one line.
#include <QString>

class QObject;
class QWidget;

namespace ui {
class TComponent;
class TDBGrid;
class TForm;
}

namespace host::drive {

QString Escape(const QString& text);
// A caption without its accelerator marks ("&Novo" -> "Novo", "&&" -> "&").
QString StripAccelerator(const QString& caption);

// The text a component shows: the caption of buttons, labels, panels, tabs and menu items,
// the text of edits and memos, 0/1 for check boxes and radio buttons, the item of combos and
// radio groups, dd/mm/yyyy (or nothing) for date edits, "ROW/ROWS" for grids. Password
// edits show "******" when they hold a text.
QString ComponentText(ui::TComponent* component);

// Whether dump lists it: visible in its form, and not a mere decoration (bevels, tool bars,
// images, panels without a caption, popup menus themselves).
bool Listed(const ui::TForm& form, ui::TComponent* component);
bool ComponentEnabled(ui::TComponent* component);

// The lines of one form (see above); `modal` marks a modal form above the active one.
QString DumpForm(const ui::TForm& form, bool modal);
QString DumpGrid(const ui::TDBGrid& grid);

}  // namespace host::drive
