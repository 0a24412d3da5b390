// The SQL rewriting shared by the consult base, the filter builder and the lookups.
#include "module/framework/ClausulasSql.h"

#include <gtest/gtest.h>

namespace {

TEST(ClausulasSql, TheStatementsOwnOrderByIsFoundOutsideSubqueriesQuotesAndComments) {
    struct Caso {
        const char* sql;
        const char* ordem;  // the text from the ORDER BY found; nullptr: none
    } casos[] = {
        {"SELECT A FROM T", nullptr},
        {"SELECT A FROM T\n WHERE B = 1\n ORDER BY A", "ORDER BY A"},
        {"SELECT A FROM T order  by a desc", "order  by a desc"},
        {"SELECT A FROM (SELECT A FROM T ORDER BY A) X WHERE A > 1", nullptr},
        {"SELECT A FROM (SELECT A FROM T ORDER BY A) X ORDER BY B", "ORDER BY B"},
        {"SELECT 'order by x' A FROM T", nullptr},
        {"SELECT \"ORDER BY\" FROM T", nullptr},
        {"SELECT A FROM T /* ORDER BY A */", nullptr},
        {"SELECT A FROM T -- ORDER BY A\n", nullptr},
        {"SELECT REORDER_BY, ORDER_BY FROM T", nullptr},
        {"SELECT A FROM T WHERE B = 'x' ORDER BY A ASC /* ORDER ASC */", "ORDER BY A ASC /* ORDER ASC */"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        const qsizetype inicio = InicioOrdemDoComando(sql);
        if (!c.ordem)
            EXPECT_EQ(inicio, -1);
        else
            EXPECT_EQ(sql.mid(inicio), QString::fromUtf8(c.ordem));
    }
}

TEST(ClausulasSql, TheMarkersSplitBaseFilterAndOrder) {
    const QStringList sql{"SELECT *", "FROM T", "/* Clausula WHERE */", "WHERE \"A\" = :F1", "/* Clausula ORDER BY */",
                          "ORDER BY \"A\""};
    const TClausulasSql c = SeparaClausulas(sql);
    EXPECT_EQ(c.Base, (QStringList{"SELECT *", "FROM T"}));
    EXPECT_EQ(c.Filtro, (QStringList{"/* Clausula WHERE */", "WHERE \"A\" = :F1"}));
    EXPECT_EQ(c.Ordem, (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"A\""}));
    EXPECT_EQ(LinhaDaMarca(sql, kMarcaOrderBy), 4);
    EXPECT_EQ(LinhaDaMarca({kMarcaWhere, "SELECT 1 FROM DUAL"}, kMarcaWhere), -1);
}

}  // namespace
