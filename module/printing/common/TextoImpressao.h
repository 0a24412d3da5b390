#pragma once
// The small text and date routines the print layouts place their fields with: right
// alignment to a width, runs of a character or a text, month names and the parts of a date.
// Blanks are the space character alone (tabs are not trimmed).
#include "platform/base/DateTime.h"

#include <QString>

#include <cstdint>

namespace printing {

// Texto without blanks at either end.
QString RemoveEspacos(const QString& texto);
// Texto without blanks and control characters (line breaks, tabs) at either end.
QString Trim(const QString& texto);
// (Tamanho - length of Texto) blanks, then Texto without its end blanks; a longer text comes
// back trimmed and uncut.
QString AlinhaDireita(const QString& texto, int tamanho);
// Quantidade copies of the character; empty for 0 or less.
QString ReplicaCaracter(QChar caracter, int quantidade);
// Texto repeated Quantidade times; empty for 0 or less.
QString ReplicaTexto(const QString& texto, int quantidade);
// "Janeiro" .. "Dezembro" for 1 .. 12; empty otherwise.
QString NomeMes(int mes);

struct TPartesDataHora {
    uint16_t Ano = 0, Mes = 0, Dia = 0, Hora = 0, Minuto = 0, Segundo = 0, Milissegundo = 0;
};
TPartesDataHora DecompoeDataHora(base::TDateTime data);

}  // namespace printing
