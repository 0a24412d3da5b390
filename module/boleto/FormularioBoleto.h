#pragma once
// The slip form: one page holding a boleto in four parts (delivery receipt, payer's receipt,
// registration slip, compensation slip with the bar code), as a report of the band engine.
// Every label, memo, picture, rule and cut line has its name and box in a constant table
// (FormularioBoleto.cpp); the fill routine (PreencherBoleto) writes the title into a fresh
// instance by those names.
#include "platform/report/Report.h"

#include <QImage>
#include <QString>

namespace boleto {

struct TComponente;

// The forms: the standard one, those of bank 021 and bank 104 and the unregistered collection
// form, each the standard form with its table of differences applied.
enum class TModeloBoleto { Padrao, Banco021, Banco104, SemRegistro };

class TBoleto : public report::TReport {
public:
    explicit TBoleto(TModeloBoleto modelo = TModeloBoleto::Padrao);

    const TModeloBoleto Modelo;

    report::TRBand* QRBandComprovanteEntrega;  // delivery receipt (title band)
    report::TRBand* QRSubDetail1;              // payer's receipt
    report::TRBand* QRFichaRegistro;           // registration slip
    report::TRBand* bandDetalhe;               // compensation slip (summary band)

    report::TRLabel* Rotulo(const QString& nome) const { return Component<report::TRLabel>(nome); }
    report::TRMemo* Memo(const QString& nome) const { return Component<report::TRMemo>(nome); }
    report::TRImage* Imagem(const QString& nome) const { return Component<report::TRImage>(nome); }
    report::TRBarcode* Barras(const QString& nome) const { return Component<report::TRBarcode>(nome); }
    // The bank whose logo a picture component holds ("341"), empty for other components.
    QString BancoDoLogo(const report::TRComponent* c) const;

private:
    void adicionar(const TComponente& c);

public:
    // The compensation slip's print-time handler: the bar code prints as set; the band prints.
    void bandDetalheBeforePrint(report::TRBand* Sender, bool& PrintBand);
};

// The logo the project draws for a bank (its code and short name), the same in every part.
QImage LogoBanco(const QString& codigo, int largura, int altura);

}  // namespace boleto
