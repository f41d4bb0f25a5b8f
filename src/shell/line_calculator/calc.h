// The line calculator's expression evaluator: one object converts one
// expression into a postfix text and evaluates it once.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace shell {

class Calc {
public:
    Calc();

    // Writing the expression converts it into the postfix text at once.
    QString Expression() const { return m_Expression; }
    void setExpression(const QString& text);

    // Items each followed by one blank; empty when nothing was converted,
    // or when items were left over after a whole expression.
    QString Postfix() const { return m_Postfix; }

    // The value of the postfix text; no value after the failure box.
    std::optional<double> Evaluate();

    // Longer expressions and deeper nesting are refused, so that no input
    // can exhaust the machine's stack or keep it busy.
    static constexpr int MaxExpressionLength = 65535;
    static constexpr int MaxNesting = 1000;
    static constexpr int StackSlots = 201;

private:
    int CharType();
    void ConvertToPostfix();
    bool GetNextToken(QString& token, QString& separator);
    bool HandleSeparator(QString& separator);
    bool HandleToken();
    bool HandleWhiteSpace();
    void ParseExpression();
    void ParseFactor();
    void ParseTerm();
    bool PopResult(double& value);
    void PushResult(double value);
    void SetTokenString(const QString& text);

    double apply(const QString& op, double a, double b) const;
    double function(const QString& name, double x) const;

    QString m_Expression;
    QString m_Postfix;
    QString Token;
    QString Separator;
    QString WhiteSpaceChars;
    QString SeparatorChars;
    int32_t TokenState = 0;
    QChar CurrentChar;
    QString TokenText;
    int32_t TokenLength = 0;
    int32_t TokenPos = 1;
    QString TokenString;
    std::array<double, StackSlots> ResultStack{};
    int16_t StackPointer = 0;
    int m_nesting = 0;
};

}  // namespace shell
