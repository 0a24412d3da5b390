#pragma once
// TF_AdicionaPedidoRomaneioCarregamento ("-"): the load-list assignment screen for companies
// that keep a loading order. The screen is TF_AdicionaPedidoRomaneio with the twin's texts,
// candidates and numbering; this class adds the cost-object check of the orders put on a list.
#include "module/orders/list/U_Adiciona_Pedido_Romaneio.h"

class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
public:
    explicit TF_AdicionaPedidoRomaneioCarregamento(QWidget* owner = nullptr);
    ~TF_AdicionaPedidoRomaneioCarregamento() override;

    QString ClassName() const override { return QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"); }

    // Stops the step with its error when an order's category has another cost object than the
    // load list. The orders go through a scratch list of their own, never into the SQL text.
    void ValidaObjetoCustoRomaneio(const std::vector<double>& Pedidos, double Romaneio);

protected:
    void ValidaObjetoCusto(const std::vector<double>& Pedidos, double Romaneio) override {
        ValidaObjetoCustoRomaneio(Pedidos, Romaneio);
    }
};

extern TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento;
