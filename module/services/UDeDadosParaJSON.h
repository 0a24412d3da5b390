#pragma once
// The field map between the ERP's boleto data set and the JSON import format of a boleto
// registration API: for each field of the format, the data-set column that feeds it (empty
// when none does) and the JSON type it is written as. The five lists are constant tables: they
// exist for the whole life of the module, nothing is built when it loads or freed when it
// unloads. Look an entry up by key (the first entry with that key) or walk a list in order.
#include <QString>
#include <QStringView>

#include <span>

namespace services {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    constexpr TDeDadosParaJSON(QStringView ANomeColunaDataSet, QStringView ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : nomeColunaDataSet_(ANomeColunaDataSet), nomeColunaAPI_(ANomeColunaAPI), tipoDoCampoJSON_(ATipoDoCampoJSon) {}

    constexpr QStringView NomeColunaDataSet() const { return nomeColunaDataSet_; }
    constexpr QStringView NomeColunaAPI() const { return nomeColunaAPI_; }
    constexpr TJSONTipoCampo TipoDoCampoJSON() const { return tipoDoCampoJSON_; }
    // The setters only store the value; the texts must outlive the entry (literals do).
    constexpr void SetNomeColunaDataSet(QStringView value) { nomeColunaDataSet_ = value; }
    constexpr void SetNomeColunaAPI(QStringView value) { nomeColunaAPI_ = value; }
    constexpr void SetTipoDoCampoJSON(TJSONTipoCampo value) { tipoDoCampoJSON_ = value; }

private:
    QStringView nomeColunaDataSet_;
    QStringView nomeColunaAPI_;
    TJSONTipoCampo tipoDoCampoJSON_;
};

// One (key, entry) pair of a list; a key may repeat or be empty.
struct TEntradaMapa {
    QStringView Chave;
    TDeDadosParaJSON Dados;
};

class TListaMapa {
public:
    constexpr explicit TListaMapa(std::span<const TEntradaMapa> entradas) : entradas_(entradas) {}
    // The first entry whose key equals `chave` (case-sensitive), or nullptr.
    const TDeDadosParaJSON* Busca(QStringView chave) const;
    constexpr int Count() const { return int(entradas_.size()); }
    constexpr const TEntradaMapa& operator[](int i) const { return entradas_[size_t(i)]; }
    constexpr auto begin() const { return entradas_.begin(); }
    constexpr auto end() const { return entradas_.end(); }

private:
    std::span<const TEntradaMapa> entradas_;
};

// Keyed by data-set column: the boleto's own fields (58) and the print layout (1). Keyed by API
// field name, type only: the beneficiary (11), the bank account (10), the agreement (15).
extern const TListaMapa ListaCamposTitulo;
extern const TListaMapa ListaCamposImpressao;
extern const TListaMapa ListaCamposCedente;
extern const TListaMapa ListaCamposConta;
extern const TListaMapa ListaCamposConvenio;

}  // namespace services
