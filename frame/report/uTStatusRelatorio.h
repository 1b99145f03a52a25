// The status window of a report run, captioned "Ruvo WMS - Status": one line that names the
// page at hand ("Processando página %p" while the pages are laid out, "Imprimindo página %p"
// while they go to the printer; %p is the page number). It listens to the writers' progress
// for as long as it lives and shows itself only when the work lasts.
#pragma once

#include "frame/report/uTProgressoRelatorio.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

class TStatusRelatorio
{
public:
    static constexpr char16_t Titulo[] = u"Ruvo WMS - Status";
    static constexpr char16_t Processando[] = u"Processando página %p";
    static constexpr char16_t Imprimindo[] = u"Imprimindo página %p";

    // linha: one of the lines above.
    TStatusRelatorio(const QString& linha, QWidget* pai);
    ~TStatusRelatorio();
    TStatusRelatorio(const TStatusRelatorio&) = delete;
    TStatusRelatorio& operator=(const TStatusRelatorio&) = delete;

    // The page at hand (1 for the first) out of `total` (0: not known yet).
    void Pagina(int pagina, int total = 0);
    // What the window shows now.
    QString Texto() const;
    QProgressDialog& Janela() { return *FJanela; }

private:
    QString FLinha;
    QElapsedTimer FTempo;
    std::unique_ptr<QProgressDialog> FJanela;
    TProgressoRelatorio FEscuta;
};
