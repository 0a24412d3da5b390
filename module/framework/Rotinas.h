#pragma once
// Rotinas: small pure routines on texts, numbers and dates. The print layouts use them to set
// text in fixed columns on pre-printed forms. No database, no state.
//
// "Blank" here is the space character alone: tabs and other white space are kept.
#include "platform/base/DateTime.h"

#include <QString>

#include <cstdint>

// The characters "0" to "9" of Texto, in order.
QString SomenteNumeros(const QString& Texto);

// (Tamanho - Length(Texto)) blanks, then Texto without its end blanks. The width counts the
// blanks that are removed, so a text with blanks at its ends comes out shorter than Tamanho;
// a text longer than Tamanho comes back trimmed and uncut.
QString AlinhaDireita(const QString& Texto, int Tamanho);

QString RemoveEspacos(const QString& Texto);          // both ends
QString RemoveEspacosEsquerda(const QString& Texto);  // leading blanks
QString RemoveEspacosDireita(const QString& Texto);   // trailing blanks

// Quantidade copies; empty for 0 or less.
QString ReplicaCaracter(QChar Caracter, int Quantidade);
QString ReplicaTexto(const QString& Texto, int Quantidade);

// "Janeiro" .. "Dezembro" for 1 .. 12; empty for anything else.
QString NomeMes(int Mes);

struct TDataHoraDecomposta {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t MiliSegundo = 0;
};
TDataHoraDecomposta DecompoeDataHora(base::TDateTime Data);

// Widens Texto to Tamanho by putting extra blanks after its blanks, left to right, one per
// gap; what is left once no gap is ahead goes into the last gap reached. A text of Tamanho
// characters or more is cut; a shorter one without blanks comes back unchanged.
QString JustificaTexto(const QString& Texto, int Tamanho);

// Round(Valor * 10^Casas) / 10^Casas, the product in extended precision and a tie going to
// the even integer (0.125 to 2 places is 0.12).
double ArredondaDecimais(double Valor, int Casas);

// The first day of Data's month, at midnight.
base::TDateTime PrimeiroDiaMes(base::TDateTime Data);
