#pragma once
// Text and check-digit routines every bank rule builds on: fitting a field to its width,
// the modulo-10 and modulo-11 families, the due-date factor, edit masks.
//
// The check-digit routines read each character as a digit; any other character raises
// base::EConvertError naming it, so a letter in a numeric field never yields a digit.
#include "platform/base/DateTime.h"

#include <QString>
#include <QStringView>

namespace boleto {

// Upper-cases, trims, folds accents (other characters outside the bank-safe set become
// blanks) and fits the text to `Tamanho`: left-aligned keeps the head (`ADireita` true),
// right-aligned keeps the tail; the gap is filled with `Caractere`, or a blank when that is
// not an ASCII letter or digit.
QString AjustarTexto(QStringView Texto, int Tamanho, bool ADireita, QChar Caractere);
// The same, written into `destino` (Tamanho characters), so a field can live on the stack.
void AjustarTextoEm(QStringView Texto, int Tamanho, bool ADireita, QChar Caractere, QChar* destino);

// Digits 2,1,2,1 from the right, digits of the products summed; 10 - sum mod 10 (0 for 10).
QString Modulo10(QStringView Valor);
// Weights 2..Base from the right, cycling. Resto: the remainder 0..10 as text; otherwise
// 11 - remainder, with "0" for results of 10 and 11.
QString Modulo11(QStringView Valor, int Base, bool Resto);
QString Modulo11Base9(QStringView Valor);
// As Modulo11, but remainder 0 gives "1" and remainder 1 gives "0".
QString Modulo11Alternativo(QStringView Valor, int Base, bool Resto);
// Weights "019731973197319731973" from the left (at most 21 digits); the sum mod 10.
QString Modulo10Pesos(QStringView Valor);

// The due-date factor: days since 1997-10-07, restarting at 1000 after 9999 (2025-02-22 is
// 1000 again) as the interbank standard does. Dates before the base date give the negative
// day count; the bar code refuses those.
QString FatorVencimento(base::TDateTime Data);

// The edit-mask formatting of `Valor` with `Mascara` ("!00\.000\.000\/0000\-00;0; ",
// "00000-000;0; "): mask;keep-literals;blank. The value's characters fill the mask's
// input positions (from the right when the mask holds "!"), literals come from the mask,
// a missing character prints as the blank character.
QString AplicarMascara(QStringView Mascara, QStringView Valor);

// The text from its first "-" or nonzero digit on; empty when there is none.
QString SemZerosAEsquerda(QStringView Texto);

// A concatenation still being built (a + b + c) laid out on the stack for a check-digit
// routine, so the digits of a rule cost no allocation.
template <class A, class B, class F>
auto SobreConcatenacao(const QStringBuilder<A, B>& v, F&& f) {
    using C = QConcatenable<QStringBuilder<A, B>>;
    const qsizetype n = C::size(v);
    if (n > 128) return f(QStringView(QString(v)));
    QChar buf[128];
    QChar* p = buf;
    C::appendTo(v, p);
    return f(QStringView(buf, p - buf));
}

template <class A, class B>
QString Modulo10(const QStringBuilder<A, B>& v) {
    return SobreConcatenacao(v, [](QStringView s) { return Modulo10(s); });
}
template <class A, class B>
QString Modulo11(const QStringBuilder<A, B>& v, int Base, bool Resto) {
    return SobreConcatenacao(v, [&](QStringView s) { return Modulo11(s, Base, Resto); });
}
template <class A, class B>
QString Modulo11Base9(const QStringBuilder<A, B>& v) {
    return SobreConcatenacao(v, [](QStringView s) { return Modulo11Base9(s); });
}
template <class A, class B>
QString Modulo11Alternativo(const QStringBuilder<A, B>& v, int Base, bool Resto) {
    return SobreConcatenacao(v, [&](QStringView s) { return Modulo11Alternativo(s, Base, Resto); });
}

// Integer forms of the routines above, for the rules that compute several digits a title.
namespace digitos {
int Modulo10(QStringView valor);
int SomaModulo11(QStringView valor, int base);  // the weighted sum before the remainder
int Modulo11(QStringView valor, int base);      // 11 - remainder, 0 for 10 and 11
int Modulo11Alternativo(QStringView valor, int base);
int Modulo10Pesos(QStringView valor);
template <class A, class B>
int Modulo10Pesos(const QStringBuilder<A, B>& v) {
    return SobreConcatenacao(v, [](QStringView s) { return Modulo10Pesos(s); });
}
template <class A, class B>
int Modulo11(const QStringBuilder<A, B>& v, int base) {
    return SobreConcatenacao(v, [&](QStringView s) { return Modulo11(s, base); });
}
template <class A, class B>
int SomaModulo11(const QStringBuilder<A, B>& v, int base) {
    return SobreConcatenacao(v, [&](QStringView s) { return SomaModulo11(s, base); });
}
long long FatorVencimento(base::TDateTime data);
[[noreturn]] void NaoEDigito(QChar c);  // raises the conversion error naming c
// One digit; EConvertError otherwise.
inline int Valor(QChar c) {
    const char16_t u = c.unicode();
    if (u < '0' || u > '9') NaoEDigito(c);
    return u - '0';
}
}  // namespace digitos

}  // namespace boleto
