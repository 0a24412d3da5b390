#pragma once
// The file layer of the collection: remittance and return records in the banks' fixed-width
// layouts (CNAB400 and CNAB240).
//
// Each record is a constant table of fields (first position, width, form, source or target).
// One writer walks a table to build a record, one reader walks a table to take a record
// apart; the bank units only hold their tables and the order of their records. The code
// tables (instructions, document kinds, return occurrences) are tables too.
//
// Records are single-byte text: written records are ASCII (every text passes AjustarTexto),
// lines are read as Latin-1 so a line's length is its length in bytes.
#include "module/boleto/Cobranca.h"

#include <QString>
#include <QStringList>

#include <span>
#include <variant>

namespace boleto::cnab {

// ---- writing -----------------------------------------------------------------------------

// What a source gives: a text, an amount or a date.
using TValor = std::variant<QString, TCurrency, TDateTime>;

// The record being written: the collection, the title (the first one for the headers) and
// the record's sequence number.
struct TContextoEscrita {
    const TCobranca& Cobranca;
    const TTitulo& Titulo;
    int Sequencia = 0;
    int Quantidade = 0;  // titles in the file
};

enum class TFormaEscrita : std::uint8_t {
    Literal,       // the table's literal, as it stands (its width is the field's)
    Brancos,       // blanks
    Zeros,         // "0"s
    Numero,        // text right-aligned, "0"-filled (the tail is kept)
    Texto,         // text left-aligned, blank-filled (the head is kept)
    TextoDireita,  // text right-aligned, blank-filled
    TextoZeros,    // text left-aligned, "0"-filled on the right
    Valor,         // amount in whole cents, right-aligned "0"
    Data6,         // "ddmmyy"
    Data6Zero,     // "ddmmyy", zeros for a date of 0
    Data8,         // "ddmmyyyy"
    Data8Zero,     // "ddmmyyyy", zeros for a date of 0
    Hora6,         // "hhmmss"
};

struct TCampoEscrita {
    int Inicio;  // first position, from 1
    int Largura;
    TFormaEscrita Forma;
    const char* Literal = nullptr;
    TValor (*Fonte)(const TContextoEscrita&) = nullptr;
    const char* Nome = nullptr;
    // A value with more significant digits than the field is refused rather than cut.
    bool Estrito = false;
};

// Builds one record of `tamanho` characters from the table (whose fields must follow each
// other from position 1). A value the field cannot hold (an amount below 0 or too long, a
// strict field too short) is an error naming the title, the field and its positions.
QString EscreverRegistro(std::span<const TCampoEscrita> campos, int tamanho, const TContextoEscrita& c);

// ---- reading -----------------------------------------------------------------------------

enum class TFormaLeitura : std::uint8_t {
    Texto,          // as it stands
    Aparado,        // trimmed
    Inteiro,        // a whole number (surrounding blanks trimmed)
    Valor,          // whole cents
    ValorAparado,   // whole cents, trimmed first
    Data6,          // "ddmmyy", two-digit years above 69 in the 1900s; zeros or blanks: 0
    Data8,          // "ddmmyyyy"; zeros or blanks: 0
};

struct TLido {
    QStringView Texto;
    qint64 Inteiro = 0;
    TCurrency Valor;
    TDateTime Data = 0;
};

// Where a value read goes: the collection (file values) and the title being read.
struct TDestino {
    TCobranca& Cobranca;
    TTitulo& Titulo;
};

struct TCampoLeitura {
    int Inicio;
    int Largura;
    TFormaLeitura Forma;
    void (*Alvo)(TDestino&, const TLido&);
    const char* Nome;
};

// Reads the table's fields of `linha` (line number `numeroLinha`, from 1) into `d`. A
// number or date that does not convert is base::EConvertError naming the line, the
// positions and the field.
void LerRegistro(std::span<const TCampoLeitura> campos, QStringView linha, int numeroLinha, TDestino& d);

// A line of another length than the layout's is an error naming the line and its length.
void ChecarTamanho(QStringView linha, int numeroLinha, int tamanho);

// ---- code tables -------------------------------------------------------------------------

struct TFaixaOcorrencia {
    int De;
    int Ate;
    TTipoOcorrencia Tipo;
};
// The occurrence of a return code, `outra` when no range holds it.
TTipoOcorrencia OcorrenciaDe(std::span<const TFaixaOcorrencia> tabela, qint64 codigo, TTipoOcorrencia outra);

struct TCodigoOcorrencia {
    TTipoOcorrencia Tipo;
    const char* Codigo;
};
// The remittance code of an instruction; "Ocorrência inválida em remessa ..." when it has none.
QString CodigoRemessa(std::span<const TCodigoOcorrencia> tabela, const TTitulo& t);
[[noreturn]] void OcorrenciaInvalida(const TTitulo& t);

// ---- the banks' files --------------------------------------------------------------------

// CNAB400 of banks 341 and 653, one format given the bank's code and name.
bool GerarRemessaCnab400Itau(const char* codigo, const QString& nome, TCobranca& c, QStringList& remessa);
bool LerRetornoCnab400Itau(const char* codigo, const QString& nome, TCobranca& c, const QStringList& retorno);

// The code tables of banks 341 and 653 (nullptr: an instruction without a code).
const char* InstrucaoItau(TTipoOcorrencia t);
const char* EspecieItau(TEspecieDocumento e);

// Bank 104, both layouts.
namespace b104 {
// CNAB240 codes: movement (nullptr: none), issue pair of EmissaoBoleto, document kind.
const char* Movimento(TTipoOcorrencia t);
const char* Emissao(TEmissaoBoleto e);
const char* Especie(TEspecieDocumento e);

bool GerarRemessa(TCobranca& c, QStringList& remessa);
bool GerarRemessaCNAB240(TCobranca& c, QStringList& remessa);
bool GerarRemessaCNAB400(TCobranca& c, QStringList& remessa);
bool LerRetorno(TCobranca& c, const QStringList& retorno);
bool LerRetornoCNAB240(TCobranca& c, const QStringList& retorno);
bool LerRetornoCNAB400(TCobranca& c, const QStringList& retorno);
}  // namespace b104

// Shared field forms of the files.
inline constexpr char kRetornoCnab400[] = "02RETORNO01COBRANCA";
QString TipoInscricao2(TTipoInscricao t);   // "01", "02", "03"
TTipoInscricao TipoInscricaoDe(QStringView codigo);  // "01"/"1", "02"/"2", else tiOutro
// "Rua Numero Complemento", the address line of the files.
QString EnderecoLinha(const TEndereco& e);

}  // namespace boleto::cnab
