// Password hashes of database users and roles: PBKDF2-HMAC-SHA256 with a random salt.
#include "platform/db/engine/Internal.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace ora {

namespace {

// Saved with each new hash, and verification uses the saved count, so changing this number leaves
// existing hashes verifiable.
constexpr int kIterations = 20000;

QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations) {
    // one block of 32 bytes is all we keep
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // The first round hashes the salt followed by the block number 1 as four big-endian bytes.
    mac.addData(salt);
    mac.addData(QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray out = u;
    // Starts at 1 because the first round is already in out. 20000 iterations mean 19999 passes
    // here, each feeding the previous digest back and XORing the new one in.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int k = 0; k < out.size(); ++k) out[k] = char(out[k] ^ u[k]);
    }
    return out;
}

}  // namespace

PasswordHash hashPassword(const QString& password) {
    PasswordHash h;
    h.salt.resize(16);
    // Four 32-bit words fill exactly the 16 bytes reserved above.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(h.salt.data()), 4);
    h.iterations = kIterations;
    h.hash = pbkdf2(password.toUtf8(), h.salt, h.iterations);
    return h;
}

bool verifyPassword(const QString& password, const PasswordHash& stored) {
    // A missing hash or iteration count fails at once, whatever password is given.
    if (stored.iterations <= 0 || stored.hash.isEmpty()) return false;
    const QByteArray h = pbkdf2(password.toUtf8(), stored.salt, stored.iterations);
    // constant-time comparison
    if (h.size() != stored.hash.size()) return false;
    unsigned char diff = 0;
    for (int k = 0; k < h.size(); ++k) diff |= static_cast<unsigned char>(h[k] ^ stored.hash[k]);
    return diff == 0;
}

}  // namespace ora
