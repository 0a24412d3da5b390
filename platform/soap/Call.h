#pragma once
// One operation call: the proxy writes the parameters in order (Arg), then Invoke posts the
// envelope with its SOAPAction, turns a SOAP fault into ESOAPFault, an HTTP status outside 2xx
// that carries no fault into ESOAPHTTPError, any other failure into ESOAPError, and reads the
// result element (none when it is missing or nil).
//
// The answer must be the binding's: a SOAP 1.1 envelope, its body holding this operation's
// response element in the port type's namespace (or a fault), nothing after the envelope. The
// contract's members inside the result are matched by local name. An rpc operation's out and
// in-out parameters are read back from the same response element (Out).
//
// A port type bound to HTTP POST sends its parameters as form fields in their XML Schema text
// forms to the address followed by "/" and the operation, and reads the bare result element
// back. One bound to HTTP GET would carry every parameter, passwords included, in the address:
// its calls are refused before anything is sent.
#include "platform/net/HttpClient.h"
#include "platform/soap/Errors.h"
#include "platform/soap/Serializer.h"

#include <chrono>
#include <functional>

namespace soap {

// Where and how a port type is reached; the headers may carry credentials (never logged).
struct Endpoint {
    QString url;
    net::Headers headers;
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds timeout{60000};
    QString caFile;
    ReadLimits limits;
    // Replaces HTTP when set (tests, benchmarks): gets the request and its SOAPAction (an HTTP
    // POST port: the form and the operation's address) and returns the response body as a
    // 200 answer would carry it.
    std::function<QByteArray(const QByteArray& request, const QString& soapAction)> transport;
};

inline Endpoint MakeEndpoint(QString url, net::Headers headers = {}) {
    Endpoint e;
    e.url = std::move(url);
    e.headers = std::move(headers);
    return e;
}

class Call {
public:
    Call(const InterfaceInfo& port, const OperationInfo& op, const Endpoint* endpoint);

    template <class V>
    Call& Arg(const V& value) {
        detail::WriteValue(w_, NextSlot(), value);
        return *this;
    }
    Call& Arg(const TRemotable* value) {
        detail::Put(w_, NextSlot(), value);
        return *this;
    }
    // A nillable decimal or date given as a pointer: null travels as nil.
    template <class V>
    Call& Arg(const V* value) {
        const Slot s = NextSlot();
        if (value) detail::WriteValue(w_, s, *value); else detail::PutNil(w_, s);
        return *this;
    }

    // An rpc out or in-out parameter: read back from the response into `target`, which must
    // outlive the call. Parameters are counted in the operation's order.
    template <class V>
    Call& Out(int paramIndex, V& target) {
        AddOut(paramIndex, &target, [](void* t, Reader& r, const Slot& s) { detail::ReadValue(r, s, *static_cast<V*>(t)); });
        return *this;
    }

    // The request as it would be sent (ends the message; no further Arg). On an HTTP POST port
    // the form body.
    const QByteArray& RequestXml();
    QString SoapAction() const;

    template <class T>
    std::unique_ptr<T> Invoke() {
        std::unique_ptr<T> result;
        Exchange([&](Reader& r, const Slot& s) { detail::ReadItem(r, s, result); });
        return result;
    }
    // A simple or list result; the default value when it is missing.
    template <class V>
    V InvokeValue() {
        V result{};
        Exchange([&](Reader& r, const Slot& s) { detail::ReadValue(r, s, result); });
        return result;
    }
    // Any result, into an object of the registered type of the result (tools that call any
    // port type by its description); null when the result is missing, nil or not a contract.
    std::unique_ptr<TRemotable> InvokeObject();
    // The result element as read (XML text), for tools that show any result by its
    // description; empty when the result is missing or the operation has none.
    QString InvokeXml();

private:
    struct Answer {
        long status = 200;
        QByteArray body;
        QByteArray contentType;
    };
    struct OutParam {
        const ParamInfo* param;
        void* target;
        void (*read)(void*, Reader&, const Slot&);
    };
    void AddOut(int paramIndex, void* target, void (*read)(void*, Reader&, const Slot&));
    void ReadHttpResult(const QByteArray& body, void (*read)(void*, Reader&, const Slot&), void* context);
    QByteArray FormBody();
    template <class F>
    void Exchange(F&& readResult) {
        const Answer answer = Post();
        ReadResponse(answer, [](void* f, Reader& r, const Slot& s) { (*static_cast<F*>(f))(r, s); }, &readResult);
    }
    Slot NextSlot();
    Answer Post();
    void ReadResponse(const Answer& answer, void (*read)(void*, Reader&, const Slot&), void* context);
    // Reads the envelope; with read null the result is not taken (an answer with an error status).
    void ReadEnvelope(const QByteArray& body, void (*read)(void*, Reader&, const Slot&), void* context);
    [[noreturn]] void ThrowHttpError(const Answer& answer) const;

    const InterfaceInfo& port_;
    const OperationInfo& op_;
    const Endpoint* endpoint_;
    Writer w_;
    int next_ = 0;
    QByteArray request_;
    std::vector<OutParam> outs_;
};

}  // namespace soap
