// A demonstration print container used by the report tests: outbound orders grouped by
// client (a drill-down group whose header shows the client's total volumes), the items of
// each order as a detail list, zebra rows, and the expiry colour rule.
#pragma once

#include "frame/report/uTFonteVetor.h"
#include "frame/uFrmRelBase.h"

#include <QDateTime>

class TFrmRelDemonstracao : public TFrmRelBase
{
public:
    explicit TFrmRelDemonstracao(QWidget* parent = nullptr);

    // Orders of three clients (sorted by client and order) and their items.
    static std::unique_ptr<TFonteVetor> Saidas(int clientes = 3, int saidasPorCliente = 2);
    static std::unique_ptr<TFonteVetor> Itens(const TFonteDados& saidas);

    void DefinirItens(std::unique_ptr<TFonteDados> itens);
    // Fills the container with Saidas(clientes, saidasPorCliente), their items and the
    // drill-down variable ("'0'" or "'1'").
    void Preencher(int clientes, int saidasPorCliente, const QString& drillDown = QStringLiteral("'1'"));
    // The moment the expiry rule compares with (fixed in tests).
    QDateTime Agora = QDateTime(QDate(2024, 3, 15), QTime(12, 0));

private:
    std::unique_ptr<TFonteDados> FItens;
};

// The text of a PDF file as pdftotext lays it out, and its page count (pdfinfo).
QString TextoDoPdf(const QString& arquivo);
int PaginasDoPdf(const QString& arquivo);
// A file of a .xlsx (zip) archive, read with unzip.
QString ArquivoDoZip(const QString& zip, const QString& dentro);
