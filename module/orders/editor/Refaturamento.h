#pragma once
// Re-invoicing a returned-goods report ("Boletim de Ocorrência"): the routines that give a
// re-invoicing order the report's load list and undo a failed inclusion, the context the
// report screens hold for them, and the rules of the items the order detail includes.
//
// The report screens are not this module's. F_BoletimOcorrencia and F_BoletimOcorrenciaDetalhe
// here only hold what the routines and the detail read of them: the report (its row, with the
// pending fields the routines refresh), the vehicle row, the order slot (the order list's
// header while an order is included) and whether the report stays pending when an inclusion
// is undone.
#include "platform/base/Variant.h"
#include "platform/db/Query.h"

#include <QString>

namespace db {
class TDataSet;
}

// The vehicle row of the report: what a new load list takes.
struct TVeiculoBoletim {
    base::Variant UfPlaca;
    base::Variant CodigoVeiculo;  // as typed: a number or empty
    base::Variant PlacaVeiculo;
    base::Variant PlacaCarreta;
    base::Variant PlacaCarreta2;
    base::Variant NumeroLacre;
    base::Variant SequencialTransportadora;
};

// The report list: MainTable positioned on the report being re-invoiced.
class TF_BoletimOcorrencia {
public:
    TF_BoletimOcorrencia();
    db::TQuery MainTable;
    // MainTable on the stored report (no row when there is none).
    void AbreBoletim(double IdBoletim);
    double IdBoletim() const;
};

// The report detail: the re-invoicing context.
class TF_BoletimOcorrenciaDetalhe {
public:
    TF_BoletimOcorrenciaDetalhe();
    db::TQuery MainTable;  // the report row; its PENDENTE_REFATURAMENTO and DESC_RAFATURAMENTO are refreshed
    TVeiculoBoletim Veiculo;
    db::TDataSet* Pedido = nullptr;  // the order slot
    bool MantemPendente = false;     // an undone inclusion leaves the report pending
    void AbreBoletim(double IdBoletim);
    double IdBoletim() const;
};

extern TF_BoletimOcorrencia* F_BoletimOcorrencia;
extern TF_BoletimOcorrenciaDetalhe* F_BoletimOcorrenciaDetalhe;
// Both holders on a stored report (created when missing), as the report screens leave them
// when they open the order list in re-invoicing mode; FechaContextoBoletim frees them.
void AbreContextoBoletim(double IdBoletim);
void FechaContextoBoletim();

// ------------------------------------------------------------------ the load-list routines
// The load list already used for the report's re-invoicing (its first one whose order is
// neither invoiced nor has a cancelled outgoing invoice); 0 for none.
double RomaneioBoletimRefaturamento(TF_BoletimOcorrenciaDetalhe* Owner, double IdBoletim);
// Gives the order the report's load list, creating one from the order and the vehicle row
// when there is none, links it to the report and closes the order on it: one transaction,
// committed at the end (joined when the caller has one open). Failures: "Problemas ao Gerar o
// Romaneio! " / "Problemas ao Relacionar o Pedido com o Romaneio! " + CR + the message.
void VinculaPedidoRomaneioBoletim(TF_BoletimOcorrenciaDetalhe& Contexto, double SequencialPedido, double IdBoletim);
// Records the link of (report, load list, order); commits only when run alone.
void GravaPedidoRefaturadoBoletim(TF_BoletimOcorrenciaDetalhe* Owner, double SequencialRomaneio,
                                  double SequencialPedido, double IdBoletim);
// Removes the order, its items and its link (the report stops being pending unless the
// context keeps it), in one transaction; then AtualizaSituacaoRefaturamento.
void DesfazPedidoRefaturado(TF_BoletimOcorrenciaDetalhe& Contexto, double SequencialPedido);
// The report's pending fields into the context's report row while it is being edited.
void AtualizaSituacaoRefaturamento(TF_BoletimOcorrenciaDetalhe& Contexto);

// ------------------------------------------------------------------ rules
// A plate of exactly 7 characters after trimming is written "AAA 9999"; any other plate as
// it is; Null stays Null.
base::Variant FormataPlaca(const base::Variant& Placa);

// A group of the report's items and what is still to re-invoice of its product.
struct TLinhaBoletim {
    QString tipoUnidade;  // "P" weight
    QString modoEmbarque;
    int rastreabilidade = 0;
    base::Variant quantidadeFaturamento;
    QString unidadeBO;  // "KG" when empty
    double quantidadeBO = 0;
    double pesoBO = 0;
};
struct TRestante {
    double quantidade = 0;
    double peso = 0;
    double pesoBruto = 0;
};
// The new item's quantities and shipping state.
struct TNovoItemRefaturado {
    double quantidade = 0;
    double pesoBruto = 0;
    QString modoEmbarque;
    int trava = 0;
    double quantidadeExpedido = 0;
    double quantidadePeso = 0;
    base::Variant quantidadeFaturamento;
};
// False when nothing is left to re-invoice (quantity or weight 0 or less).
bool HaRestante(const TRestante& r);
TNovoItemRefaturado NovoItemRefaturado(const TLinhaBoletim& linha, const TRestante& restante);
