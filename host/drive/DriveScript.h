#pragma once
// The line scripts of `erp-host drive`: one command a line, a line whose first character
// (after blanks) is '#' is a comment, blank lines are skipped. The whole script is read
// before anything runs, so a misspelt command stops it before it touches the database.
//
//   open NAME                     a module export (Ex_...) or a module form by name
//   set CONTROL TEXT              types TEXT into the control and leaves it (TEXT may be empty)
//   click CONTROL                 a button, speed button, menu item or tab
//   key KEY [CONTROL]             a key to the focused control, or to CONTROL (focused first, as
//                                 a click into it): Enter, Esc, F2..F12, Ctrl+N, Del, a
//   grid GRID ROW COLUMN          selects a cell (row from 1, column by field name)
//   check GRID ROW COLUMN         toggles a check-box cell
//   answer BUTTON [TEXT]          the answer to the next message (yes no ok cancel abort retry ignore)
//   file PATH|cancel              the answer to the next save or open dialog, or to the next
//                                 printer choice (printing to that PDF file)
//   login USER|cancel             the answer to the next login or confirmation dialog
//   dump                          prints the active form, the modal forms above it, the messages
//   expect CONTROL TEXT           fails unless the control shows TEXT
//   close                         closes the active form as its close box does: its close
//                                 query runs (a question takes the next answer; a refusal
//                                 keeps the form open)
//
// Words are separated by blanks; the last argument of set, key, expect, answer and file is the
// rest of the line (inner blanks kept, the ends trimmed).
#include <QString>
#include <QStringList>

#include <vector>

namespace host::drive {

enum class Command { Open, Set, Click, Key, Grid, Check, Answer, File, Login, Dump, Expect, Close };

struct Step {
    int line = 0;  // from 1
    Command command = Command::Dump;
    QStringList args;
};

// A script error: the line it is on and what is wrong.
struct ScriptError {
    int line = 0;
    QString message;
};

struct ParsedScript {
    std::vector<Step> steps;
    std::vector<ScriptError> errors;
};

ParsedScript ParseScript(const QString& text);

// The modal result of an answer word ("yes" -> mrYes); 0 for a word that is none.
int AnswerResult(const QString& word);
QString AnswerWord(int result);

}  // namespace host::drive
