#pragma once
// Tokens of Oracle SQL and PL/SQL text, shared by the SQL translator and the PL/SQL
// interpreter. Keywords are identifiers (compare upper()). The text of a String token is the
// literal's value (quotes removed, '' undoubled); positions index the source text.
#include <QString>
#include <vector>

namespace ora {

enum class TokenKind {
    Identifier,        // names and keywords: PEDIDO, select, SQL%ROWCOUNT is Identifier '%' Identifier
    QuotedIdentifier,  // "Name" (text without the quotes)
    Number,            // 12, 12.5, .5, 1e3
    String,            // 'text' and N'text' and q'[text]'
    Bind,              // :NAME or :1 (text is the name without the colon)
    Operator,          // || := => <= >= <> != ^= ~= .. ** and single characters ( ) , ; . + - * / = < > % @ |
    End                // one at the end of every token list
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;  // see above
    int pos = 0;   // offset in the source
    int len = 0;   // length in the source (including quotes)

    QString upper() const { return text.toUpper(); }
    bool is(const char* keywordOrOp) const;  // identifier without case, operator exactly
};

// Splits Oracle text into tokens. Comments (-- to end of line, /* ... */) and blanks are
// skipped. Throws base::EDatabaseError ("ORA-01756: quoted string not properly terminated")
// for an unterminated literal or comment.
std::vector<Token> tokenize(const QString& text);

}  // namespace ora
