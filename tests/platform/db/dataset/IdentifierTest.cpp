// The one rule for names put into SQL text.
#include "platform/base/Exceptions.h"
#include "platform/db/Identifier.h"

#include <gtest/gtest.h>

namespace {

TEST(Identifier, OraclesUnquotedIdentifierOptionallyQualified) {
    struct Case {
        const char* text;
        bool name;       // IsIdentifier
        bool qualified;  // IsQualifiedIdentifier, two parts
        bool routine;    // IsQualifiedIdentifier, three parts
    } cases[] = {
        {"PEDIDO", true, true, true},
        {"valor_1$#", true, true, true},
        {"A23456789012345678901234567890", true, true, true},    // 30
        {"A234567890123456789012345678901", false, false, false},  // 31
        {"TORQA_VEN.PEDIDO", false, true, true},
        {"TORQA.PKG_TORQA.SET_EMPRESA", false, false, true},
        {"A.B.C.D", false, false, false},
        {"", false, false, false},
        {"_PEDIDO", false, false, false},
        {"1PEDIDO", false, false, false},
        {"AÇÃO", false, false, false},  // letters are A-Z only
        {"PEDIDO X", false, false, false},
        {"PEDIDO;DROP", false, false, false},
        {"TORQA.", false, false, false},
        {".PEDIDO", false, false, false},
        {"TORQA..PEDIDO", false, false, false},
        {"\"PEDIDO\"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(db::IsIdentifier(text), c.name);
        EXPECT_EQ(db::IsQualifiedIdentifier(text), c.qualified);
        EXPECT_EQ(db::IsQualifiedIdentifier(text, 3), c.routine);
        if (c.qualified)
            EXPECT_NO_THROW(db::CheckIdentifier(text));
        else
            EXPECT_THROW(db::CheckIdentifier(text), base::Exception);
    }
}

TEST(Identifier, QuotingKeepsTheExactNameAndRefusesWhatCouldLeaveTheQuotes) {
    EXPECT_EQ(db::QuoteIdentifier(QStringLiteral("Valor Total")), QStringLiteral("\"Valor Total\""));
    EXPECT_EQ(db::QuoteIdentifier(QStringLiteral("DESCRIÇÃO")), QStringLiteral("\"DESCRIÇÃO\""));
    for (const char* bad : {"", "  ", "A\"B", "A\nB", "A\rB", "A\tB"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(db::CanQuoteIdentifier(QString::fromUtf8(bad)));
        try {
            db::QuoteIdentifier(QString::fromUtf8(bad));
            ADD_FAILURE() << "quoted";
        } catch (const base::Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Nome inválido para o comando SQL")));
        }
    }
}

}  // namespace
