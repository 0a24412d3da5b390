#pragma once
// TF_AdicionaPedidoRomaneio ("Adiciona Pedido ao Romaneio"): puts closed sales orders on a load
// list, keeps their loading order and hands the list to shipping. The twin screen that keeps a
// loading order (TF_AdicionaPedidoRomaneioCarregamento) is this class with its differences as
// data (TTela::Carregamento): its texts, its candidates, its numbering and its closing.
//
// What the screen takes from the order list (company, period, team or region, permissions and
// the overdue-customer and freight checks) comes through TContextoLista; by default it reads
// F_DigitacaoPedido.
//
// Two users may work on the same candidates: an order goes on a list by one update that only
// takes an order still on no list, so an order another user took meanwhile is skipped, named to
// the user, and keeps the other list.
#include "module/framework/C_Single_Form5.h"
#include "module/orders/list/RomaneioRegras.h"
#include "module/orders/list/RomaneioSql.h"
#include "platform/base/DateTime.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

#include <functional>
#include <optional>
#include <vector>

// What the load-list screens read from the order list that opened them.
struct TContextoLista {
    double CodigoEmpresa = 0;
    base::TDateTime Data = 0;
    base::TDateTime DataFinal = 0;
    QString EqpVenda = QStringLiteral("0");
    QString RegVenda = QStringLiteral("0");
    int AlterarPedidos = 0;
    int VisualizaPedidosUsuario = 0;
    // The overdue-customer check: true to go on, with who allowed it and when.
    std::function<bool(double cliente, double empresa, QString& usuario, base::TDateTime& data)> ValidaCliente;
    // One freight modality per load list.
    std::function<bool(double romaneio)> ValidaTipoFrete;
};

class TF_AdicionaPedidoRomaneio : public TF_Single_Form5 {
public:
    explicit TF_AdicionaPedidoRomaneio(QWidget* owner = nullptr);
    ~TF_AdicionaPedidoRomaneio() override;

    QString ClassName() const override { return QStringLiteral("TF_AdicionaPedidoRomaneio"); }

    // --- toolbar
    ui::TSpeedButton* b_enviar;
    ui::TSpeedButton* b_Romaneio;
    // --- top panel
    ui::TPanel* Panel_Topo;
    ui::TCheckBox* chkMeusPedidos;  // absent on the twin screen (nullptr)
    ui::TLabel* lbIdentificar;
    ui::TRadioGroup* rdgNomeSocialRazaoSocial;
    ui::TLabel* lbObservacoes;
    ui::TEdit* Edit1;
    ui::TCheckBox* CHK_FiltroData;
    ui::TDateEdit* EDT_DataInicial;
    ui::TLabel* lbA;
    ui::TDateEdit* EDT_DataFinal;
    ui::TButton* B_Filtrar;
    // --- grids and buttons
    ui::TGroupBox* gbPedidos;
    ui::TDBGrid* DBGrid1;
    ui::TButton* b_Adiciona_Todos;
    ui::TButton* b_Adiciona;
    ui::TButton* b_Remove_Todos;
    ui::TButton* b_Remove;
    ui::TGroupBox* gbRomaneio;
    ui::TDBGrid* DBGrid2;
    ui::TButton* b_Sobe;
    ui::TButton* b_Desce;
    ui::TPanel* Panel_Rodape;
    ui::TLabel* lbQuantidade;
    ui::TLabel* Label4;
    ui::TLabel* lbPeso;
    ui::TLabel* Label5;

    // --- queries
    db::TQuery Q_Pedidos;
    db::TDataSource DS_Pedidos{&Q_Pedidos};
    db::TQuery Q_PedidosEquipe, Q_PedidosRegiao, Q_PedidoEquipeFiltroData, Q_PedidoRegiaoFiltroData;
    db::TQuery Q_Pedido_Romaneio;
    db::TDataSource DS_Pedido_Romaneio{&Q_Pedido_Romaneio};
    db::TQuery Q_OrdemCarregamento;
    db::TQuery Q_Marchant;
    db::TQuery Q_VerificaRoteirizacao;
    db::TQuery Q_Inverte_Ordem;  // the plain screen only

    // --- fields
    QString sequencial_romaneio;
    int ordem = 0;
    int ordem_carregamento = 0;
    int count = 0;
    bool existe_romaneio = false;
    QString vFiltro_digitacao_pedido;
    std::vector<double> sequencialPedidosIncluir;  // as many as one step adds
    QString clausula_in;

    // The order list's data; by default read from F_DigitacaoPedido at each use.
    std::function<TContextoLista()> LeContexto;

    romaneio::TTela Tela() const { return tela_; }

    // --- handlers
    void FormShow(ui::TObject* Sender);
    void FormCloseQuery(ui::TObject* Sender, bool& CanClose);
    void FormCanResize();
    void b_AdicionaClick(ui::TObject* Sender);
    void b_Adiciona_TodosClick(ui::TObject* Sender);
    void b_RemoveClick(ui::TObject* Sender);
    void b_Remove_TodosClick(ui::TObject* Sender);
    void b_SobeClick(ui::TObject* Sender);
    void b_DesceClick(ui::TObject* Sender);
    void b_EnviarClick(ui::TObject* Sender);
    void b_RomaneioClick(ui::TObject* Sender);
    void chkMeusPedidosClick(ui::TObject* Sender);
    void rdgNomeSocialRazaoSocialPropertiesChange(ui::TObject* Sender);
    void CHK_FiltroDataClick(ui::TObject* Sender);
    void B_FiltrarClick(ui::TObject* Sender);
    void CliqueTitulo(ui::TDBGrid* Grid, ui::TColumn* Column);
    void Q_PedidosBeforeOpen(db::TDataSet* DataSet);
    void Q_PedidosAfterOpen(db::TDataSet* DataSet);
    void Q_Pedido_RomaneioAfterOpen(db::TDataSet* DataSet);
    void Q_Pedido_RomaneioAfterScroll(db::TDataSet* DataSet);
    void ReposicionaRegistro();

    // --- routines
    // Stops (silently, after its warning) when the list went to a routing system and the user
    // may not change it.
    void VerificaRomaneioIntegrado(double Romaneio);
    // Puts the orders on the list, each with its loading order (null: keeps its own). Returns
    // the orders that went on; an order another user took meanwhile is collected for the
    // message at the end of the step.
    std::vector<double> IncluiPedidosRomaneio(const std::vector<double>& Pedidos, double Romaneio,
                                              const std::vector<std::optional<int>>& Ordens);

protected:
    TF_AdicionaPedidoRomaneio(QWidget* owner, romaneio::TTela tela, const QString& name);
    // The twin's cost-object check of the orders about to go on the list; nothing here.
    virtual void ValidaObjetoCusto(const std::vector<double>& Pedidos, double Romaneio);

private:
    void Monta();
    TContextoLista Contexto() const;
    void AbreCandidatos();
    void AbreRomaneio();
    bool RomaneioMostrado() const { return Q_Pedido_Romaneio.Active(); }
    int MaiorOrdem(double romaneio);
    void CriaOuEscolheRomaneio();
    void AtualizaTotais();
    void AtualizaLabel4();
    void Renumera();
    void FechaRomaneio();
    void AtualizaBotaoRomaneio();
    void AvisaPedidosTomados();
    bool CandidatoMarchant();
    struct TUltimaLinha {
        bool Existe = false;
        double Romaneio = 0;
        romaneio::TPosicaoLista Posicao;
    };
    TUltimaLinha UltimaLinha();
    void IncluiSeguindo(double pedido, int ordemPedido, TUltimaLinha& ultima);
    void AdicionaSelecionados();
    void AdicionaSelecionadosCarregamento();
    void AdicionaTodos();
    void AdicionaTodosCarregamento();
    void Remove(bool todos);
    void MoveOrdem(const QString& procedimento);
    void PosAdicao();

    romaneio::TTela tela_;
    romaneio::TModo modo_ = romaneio::TModo::Equipe;
    QString FSQLRomaneio;
    bool FIsRegiao = false;
    bool FIsEquipe = false;
    int filtrarData_ = 1;
    std::vector<double> tomados_;
};

extern TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio;

namespace romaneio {
// Puts the SEQUENCIAL_PEDIDO of every row of the list (once per order) under `Chave` of
// TORQA.CLAUSULA_IN, in one transaction; the list ends on its first row. Returns how many.
int InsereListados(db::TDataSet& Lista, int Chave);
}  // namespace romaneio
