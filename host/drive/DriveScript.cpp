#include "host/drive/DriveScript.h"

#include "platform/ui/Types.h"

#include <QRegularExpression>

namespace host::drive {

namespace {

struct Syntax {
    const char* name;
    Command command;
    int words;       // arguments that are single words
    bool rest;       // a last argument that is the rest of the line
    bool restNeeded; // ... that must not be empty
    const char* usage;
};

const Syntax kSyntax[] = {
    {"open", Command::Open, 1, false, false, "open NOME"},
    {"set", Command::Set, 1, true, false, "set CONTROLE TEXTO"},
    {"click", Command::Click, 1, false, false, "click CONTROLE"},
    {"key", Command::Key, 1, true, false, "key TECLA [CONTROLE]"},
    {"grid", Command::Grid, 3, false, false, "grid GRADE LINHA COLUNA"},
    {"check", Command::Check, 3, false, false, "check GRADE LINHA COLUNA"},
    {"answer", Command::Answer, 1, true, false, "answer yes|no|ok|cancel|abort|retry|ignore [TEXTO]"},
    {"file", Command::File, 0, true, true, "file CAMINHO|cancel"},
    {"login", Command::Login, 1, false, false, "login USUARIO|cancel"},
    {"dump", Command::Dump, 0, false, false, "dump"},
    {"expect", Command::Expect, 1, true, false, "expect CONTROLE TEXTO"},
    {"close", Command::Close, 0, false, false, "close"},
};

const std::pair<const char*, int> kAnswers[] = {
    {"yes", ui::mrYes},     {"no", ui::mrNo},       {"ok", ui::mrOk},         {"cancel", ui::mrCancel},
    {"abort", ui::mrAbort}, {"retry", ui::mrRetry}, {"ignore", ui::mrIgnore},
};

// Splits off the first blank-separated word of `text`; `text` keeps what follows, trimmed
// at its start.
QString takeWord(QString& text) {
    static const QRegularExpression blank(QStringLiteral("\\s"));
    const qsizetype end = text.indexOf(blank);
    const QString word = end < 0 ? text : text.left(end);
    text = end < 0 ? QString() : text.mid(end).trimmed();
    return word;
}

}  // namespace

int AnswerResult(const QString& word) {
    for (const auto& [name, result] : kAnswers)
        if (word == QLatin1String(name)) return result;
    return 0;
}

QString AnswerWord(int result) {
    for (const auto& [name, r] : kAnswers)
        if (r == result) return QLatin1String(name);
    return QString::number(result);
}

ParsedScript ParseScript(const QString& text) {
    ParsedScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString rest = lines[i].trimmed();
        if (rest.isEmpty() || rest.startsWith(QLatin1Char('#'))) continue;
        const int line = i + 1;
        const QString name = takeWord(rest);
        const Syntax* syntax = nullptr;
        for (const Syntax& s : kSyntax)
            if (name == QLatin1String(s.name)) syntax = &s;
        if (!syntax) {
            script.errors.push_back({line, QStringLiteral("comando desconhecido: %1").arg(name)});
            continue;
        }
        Step step{line, syntax->command, {}};
        for (int w = 0; w < syntax->words && !rest.isEmpty(); ++w) step.args << takeWord(rest);
        const bool missing = step.args.size() < syntax->words || (syntax->restNeeded && rest.isEmpty());
        const bool extra = !syntax->rest && !rest.isEmpty();
        if (missing || extra) {
            script.errors.push_back({line, QStringLiteral("uso: %1").arg(QLatin1String(syntax->usage))});
            continue;
        }
        if (syntax->rest) step.args << rest;
        if (step.command == Command::Answer && !AnswerResult(step.args.first())) {
            script.errors.push_back({line, QStringLiteral("resposta desconhecida: %1 (uso: %2)")
                                               .arg(step.args.first(), QLatin1String(syntax->usage))});
            continue;
        }
        if (step.command == Command::Grid || step.command == Command::Check) {
            bool ok = false;
            const int row = step.args[1].toInt(&ok);
            if (!ok || row < 1) {
                script.errors.push_back({line, QStringLiteral("linha da grade inválida (conta de 1): %1").arg(step.args[1])});
                continue;
            }
        }
        script.steps.push_back(step);
    }
    return script;
}

}  // namespace host::drive
