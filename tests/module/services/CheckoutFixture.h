#pragma once
// The card checkout client against the local HTTPS peer of the checkout API
// (tests/peers/checkout): an ERP database on file with the shared data module's connection
// parameters, one API row pointing at the peer (its CA through the settings), its resources
// and one card order.
#include "module/framework/U_Datamodule_Library.h"
#include "tests/support/FreshErpDatabase.h"
#include "tests/support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace checkouttest {

// The order every test starts from: key 501, number 7001, 100.50 to pre-authorise (10050
// cents), one item of 12.5 kg of product "PICANHA".
inline constexpr int kPedido = 501;

class CheckoutPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Replies the peer gives to the next requests, in turn (see tests/peers/checkout/server.py).
    static void Script(const QJsonArray& replies);
    // The requests the peer saw since the last reset.
    static QJsonArray Calls();
    static QString PeerUrl(const QString& path = QString());
    static int Port() { return port_; }

    void Exec(const QString& sql) const;
    base::Variant Scalar(const QString& sql) const;
    QString Text(const QString& sql) const;
    // The order's card columns as "ID_LINK|URL_LINK|ORDER_NUMBER_LINK|SITUACAO|CARTAO_SITUACAO".
    QString Pedido() const;
    int HistoryRows() const;
    int LogRows() const;

    std::optional<QTemporaryDir> dir_;
    std::optional<testsupport::FreshErpDatabase> db_;
    std::unique_ptr<TDataModule_Library> dm_;

private:
    static inline QProcess* process_ = nullptr;
    static inline int port_ = 0;
};

}  // namespace checkouttest
