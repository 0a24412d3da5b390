#pragma once
// The filter language of data sets: comparisons of fields with literals, joined by AND, OR
// and NOT, with parentheses: "IMPRESSO = 0", "UF = 'SP' AND (VALOR > 10 OR OBS IS NULL)".
// Text compares with case; a comparison with Null is false.
#include "platform/base/Variant.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {

class FilterExpression {
public:
    explicit FilterExpression(const QString& text);  // throws base::Exception on a syntax error
    ~FilterExpression();
    bool Evaluate(const std::function<base::Variant(const QString& field)>& fieldValue) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace db
