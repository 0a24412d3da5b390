#include "module/framework/ClausulasSql.h"

#include "platform/db/DataSet.h"
#include "platform/db/Identifier.h"

const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

int LinhaDaMarca(const QStringList& Sql, const QString& Marca) {
    for (int i = int(Sql.size()) - 1; i > 0; --i)
        if (Sql[i].contains(Marca)) return i;
    return -1;
}

TClausulasSql SeparaClausulas(const QStringList& Sql) {
    const int order = LinhaDaMarca(Sql, kMarcaOrderBy);
    TClausulasSql c;
    c.Base = order > 0 ? Sql.mid(0, order) : Sql;
    if (order > 0) c.Ordem = Sql.mid(order);
    const int where = LinhaDaMarca(c.Base, kMarcaWhere);
    if (where > 0) {
        c.Filtro = c.Base.mid(where);
        c.Base = c.Base.mid(0, where);
    }
    return c;
}

qsizetype InicioOrdemDoComando(const QString& Sql) {
    qsizetype ultima = -1;
    int nivel = 0;
    const qsizetype n = Sql.size();
    auto palavra = [&](qsizetype i, QLatin1StringView p) {
        if (Sql.mid(i, p.size()).compare(p, Qt::CaseInsensitive) != 0) return false;
        const qsizetype fim = i + p.size();
        return fim >= n || !(Sql[fim].isLetterOrNumber() || Sql[fim] == QLatin1Char('_'));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype fecha = Sql.indexOf(c, i + 1);
            if (fecha < 0) break;
            i = fecha;
        } else if (c == QLatin1Char('-') && i + 1 < n && Sql[i + 1] == QLatin1Char('-')) {
            const qsizetype fim = Sql.indexOf(QLatin1Char('\n'), i);
            if (fim < 0) break;
            i = fim;
        } else if (c == QLatin1Char('/') && i + 1 < n && Sql[i + 1] == QLatin1Char('*')) {
            const qsizetype fim = Sql.indexOf(QLatin1String("*/"), i + 2);
            if (fim < 0) break;
            i = fim + 1;
        } else if (c == QLatin1Char('(')) {
            ++nivel;
        } else if (c == QLatin1Char(')')) {
            --nivel;
        } else if (nivel == 0 && (i == 0 || !(Sql[i - 1].isLetterOrNumber() || Sql[i - 1] == QLatin1Char('_'))) &&
                   palavra(i, QLatin1StringView("ORDER"))) {
            qsizetype j = i + 5;
            while (j < n && Sql[j].isSpace()) ++j;
            if (j > i + 5 && palavra(j, QLatin1StringView("BY"))) ultima = i;
        }
    }
    return ultima;
}

QString CampoCitado(const db::TDataSet& DataSet, const QString& Campo) {
    if (!db::CanQuoteIdentifier(Campo)) return QString();
    if (DataSet.Active() && !DataSet.FindField(Campo)) return QString();
    return db::QuoteIdentifier(Campo);
}
