#pragma once
// The batch path of remittances and bar codes: a list of titles whose fields live in one
// buffer, written straight into one output buffer.
//
// TLoteTitulos takes each title's fields once, already in the form the files print them
// (AjustarTexto's upper case, folded accents, trimmed; amounts in cents; dates as day counts),
// into one byte buffer. The writers copy and fit those bytes into fixed-width records and
// compute the codes' check digits over digit values, with no allocation per title.
//
// TTitulo and TCobranca::GerarRemessa stay the reference: the batch writers cover the plain
// cases (the records of banks 341 and 653 in CNAB400 and of bank 104 in CNAB240; the codes of
// banks 341, 653 and 104) and answer false for anything else (a title of another bank, a
// value that does not fit, an instruction without a code, a field that is not digits where
// the code needs digits), and the caller then takes the reference path, which gives the same
// bytes or the error. A differential test holds the two paths to identical bytes.
#include "module/boleto/Cobranca.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace boleto {

class TLoteTitulos {
public:
    enum Campo : std::uint8_t {
        cCedenteCPFCGC,
        cCedenteNome,
        cCodigoCedente,
        cDigitoCodigoCedente,
        cCodigoEmpresaBanco,
        cAgencia,
        cDigitoAgencia,
        cConta,
        cDigitoConta,
        cBanco,
        cSeuNumero,
        cNossoNumero,
        cCarteira,
        cNumeroDocumento,
        cSacadoCPFCGC,
        cSacadoNome,
        cSacadoEndereco,
        cSacadoBairro,
        cSacadoCEP,
        cSacadoCidade,
        cSacadoEstado,
        kCampos
    };
    enum Valor : std::uint8_t { vDocumento, vMoraJuros, vDesconto, vIOF, vAbatimento, kValores };
    enum Data : std::uint8_t { dVencimento, dDocumento, dDesconto, dMoraJuros, dProtesto, dBaixa, kDatas };

    struct Titulo {
        std::uint32_t Inicio[kCampos];    // offsets into the buffer
        std::uint16_t Tamanho[kCampos];
        std::int64_t Centavos[kValores];  // whole cents, rounded
        std::int32_t Dias[kDatas];        // day counts (0: not set)
        // In the buffer from here: each amount's cents in 19 digits (zeros when below 0),
        // then each date as "ddmmyyyy".
        std::uint32_t Numeros;
        std::uint8_t CedenteTipo, SacadoTipo, Ocorrencia, Especie, Aceite, Emissao;
        bool Cedente7posicoes;
        bool Simples;                     // its cents and day counts say all the files read of it
    };

    TLoteTitulos() = default;
    explicit TLoteTitulos(const TTituloList& titulos);
    void Adicionar(const TTitulo& t);

    int Count() const { return int(titulos_.size()); }
    const Titulo& operator[](int i) const { return titulos_[size_t(i)]; }
    const char* Texto(const Titulo& t, Campo c) const { return buffer_.data() + t.Inicio[c]; }
    static constexpr int kDigitosValor = 19;
    const char* Digitos(const Titulo& t, Valor v) const { return buffer_.data() + t.Numeros + kDigitosValor * v; }
    const char* DataTexto(const Titulo& t, Data d) const {
        return buffer_.data() + t.Numeros + kDigitosValor * kValores + 8 * d;
    }
    const std::string& Buffer() const { return buffer_; }

private:
    std::string buffer_;
    std::vector<Titulo> titulos_;
};

// The detail records of a remittance (CNAB400 of banks 341 and 653, CNAB240 segments P and Q
// of bank 104, by the collection's layout) appended to `saida`, each ending in CR LF, for
// the titles of `lote` (which must be the collection's titles). False, with `saida` as it
// was, when a title needs the reference path.
bool EscreverDetalhesLote(const TCobranca& cobranca, const TLoteTitulos& lote, QByteArray& saida);

// The whole remittance file's bytes by the batch path, or false as above.
bool RemessaLote(const TCobranca& cobranca, const TLoteTitulos& lote, QByteArray& saida);

// The remittance file of the collection: the batch path where it serves, else the reference
// (TCobranca::GerarRemessa). Same result, same file, same errors.
bool GerarRemessaLote(TCobranca& cobranca);

// The 44-digit codes of the titles, one after another (44 bytes each), appended to `saida`;
// false, with `saida` as it was, when a title needs the reference path (TTitulo::CodigoBarra).
bool CodigosBarrasLote(const TLoteTitulos& lote, QByteArray& saida);

}  // namespace boleto
