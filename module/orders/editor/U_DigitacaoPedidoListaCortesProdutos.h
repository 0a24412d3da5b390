#pragma once
// TF_DigitacaoPedidoListaCortesProdutos ("Lista de Cortes de Produtos"): the pending and the
// discarded cuts of the order's customer; pending cuts can be marked, discarded or brought
// back into the order being edited (CortesRegras). The marks live only in the dialog's rows.
#include "module/framework/C_Single_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

#include <functional>

namespace ui {
class TDBGrid;
}

// What the dialog takes from the order detail: the order's header and the limit checks a
// recovery passes (each True when the value would exceed its limit).
struct TContextoListaCortes {
    double CodigoCliente = 0;
    double SequencialPedido = 0;
    // Reopens the detail's Q_Cliente for the order's customer and gives its TIPO_LIMITE_PEDIDO.
    std::function<QString()> ReabreCliente;
    std::function<bool(double Valor)> UltrapassouLimiteCredito;
    std::function<bool(double Valor)> UltrapassouLimitePedido;
    std::function<bool(double Valor)> UltrapassouLimiteDia;
};

class TF_DigitacaoPedidoListaCortesProdutos : public TF_Single_Form5 {
public:
    TF_DigitacaoPedidoListaCortesProdutos(QWidget* owner, TContextoListaCortes Contexto);
    ~TF_DigitacaoPedidoListaCortesProdutos() override;

    QString ClassName() const override { return QStringLiteral("TF_DigitacaoPedidoListaCortesProdutos"); }

    ui::TRadioGroup* rdgTipoFiltro;
    ui::TPageControl* pgCtlListaCortesProdutos;
    ui::TTabSheet* tbsPendentes;
    ui::TTabSheet* tbsDescartados;
    ui::TPanel* pnlBotoes;
    ui::TButton* btnSelecionarTodos;
    ui::TButton* btnDesmarcarTodos;
    ui::TButton* btnInverterSelecao;
    ui::TDBGrid* grdPendentes;
    ui::TDBGrid* grdDescartados;
    ui::TSpeedButton* btnRecuperar;
    ui::TSpeedButton* btnDescartar;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Recuperar1;
    ui::TMenuItem* Descartar1;

    db::TQuery Q_Pendentes;
    db::TUpdateSQL UpdQ_Pendentes;  // no statements: the marks are never written
    db::TDataSource DS_Pendentes{&Q_Pendentes};
    db::TQuery Q_Descartados;
    db::TDataSource DS_Descartados{&Q_Descartados};

    void FormShow(ui::TObject* Sender);
    void Q_PendentesBeforeOpen(db::TDataSet* DataSet);
    void Q_PendentesAfterOpen(db::TDataSet* DataSet);
    void Q_DescartadosBeforeOpen(db::TDataSet* DataSet);
    void Q_DescartadosAfterOpen(db::TDataSet* DataSet);
    void rdgTipoFiltroClick(ui::TObject* Sender);
    void btnSelecionarTodosClick(ui::TObject* Sender);
    void btnDesmarcarTodosClick(ui::TObject* Sender);
    void btnInverterSelecaoClick(ui::TObject* Sender);
    void btnDescartarClick(ui::TObject* Sender);
    void btnRecuperarClick(ui::TObject* Sender);

private:
    enum class TMarca { Marca, Desmarca, Inverte };
    void Marca(TMarca marca);
    void ParametrosConsulta(db::TQuery& q);
    void AbreConsultas();
    QList<double> Marcados(bool comEstoque, int& contados);
    TContextoListaCortes contexto_;
};

extern TF_DigitacaoPedidoListaCortesProdutos* F_DigitacaoPedidoListaCortesProdutos;
