#pragma once
// Rules of the load-list screens that need no database: the candidates split into marchant and
// other orders, the weight as the footer shows it, and the sort a column title asks for.
#include <QString>

#include <vector>

namespace romaneio {

// The candidates of one adding step, apart: marchant orders (a pass-through representative who
// is the customer himself) and the others, each in the order taken.
struct TSeparacao {
    std::vector<double> Marchant;
    std::vector<double> Normais;
    void Adiciona(double pedido, bool marchant) { (marchant ? Marchant : Normais).push_back(pedido); }
    // "n, " per marchant order, as the message lists them.
    QString TextoMarchant() const;
};

// "###,###,##0.000" followed by " KG".
QString FormataPeso(double peso);

// The query text sorted by a column: the last line holding "/* Clausula ORDER BY */" (from the
// second line on) and every line after it go; without one, "/* Clausula WHERE */" is appended;
// then the marker and ORDER BY the field in double quotes. Sorting twice by a column gives the
// same text as once.
QString TextoOrdenado(const QString& sql, const QString& campo);

// An order's place in a load list's display order, as far as ">>" onto a list shown needs it:
// its loading order (null: none) and its order number. On the plain screen a loading order of
// 0 sorts as 9999 and none sorts last; on the twin 0 sorts first and none last.
struct TPosicaoLista {
    bool Nula = false;
    int Ordem = 0;
    double NumeroPedido = 0;
};
// Whether `b` comes after `a` in the display order of the screen (plain: `carregamento` false).
bool VemDepois(const TPosicaoLista& a, const TPosicaoLista& b, bool carregamento);

}  // namespace romaneio
