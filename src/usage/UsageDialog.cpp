#include "usage/UsageDialog.h"

#include "usage/UsageSummary.h"
#include "usage/UsageTexts.h"
#include "widgets/CommandButton.h"
#include "widgets/DataGrid.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvara {

namespace {

// A frame with a caption holding one wrapped label.
QGroupBox* makeNoteFrame(const QString& caption, const QString& frameName, const QString& text,
                         const QString& labelName, QLabel*& label, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    label = new QLabel(text, frame);
    label->setObjectName(labelName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(label);
    return frame;
}

// The wait cursor while the chart is rebuilt; restored however the rebuild ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

UsageDialog::UsageDialog(const QString& word, const DataFiles& files, QWidget* owner)
    : QDialog(owner), m_files(files), m_usage(files, word) {
    setObjectName(QStringLiteral("frmCheckUsage"));
    setWindowTitle(texts::kUsageCaption);
    setFont(uiFont());
    setModal(true);

    // PaliWord about a quarter of the width; the total and the seven counts share the rest, the
    // last taking what remains. Length is not listed, so it stays hidden.
    QVector<ColumnShare> shown{{QStringLiteral("PaliWord"), 0.25}};
    for (const QString& column : texts::kUsageColumns.mid(1)) {
        if (column != QLatin1StringView("Length")) {
            shown.append({column, 0.74 / 8});
        }
    }
    shown.last().share = 0;
    m_chartGrid = new DataGrid(&m_chartModel, kPaliResultsGridPointSize, shown, this);
    m_chartGrid->setObjectName(QStringLiteral("dgdCheckUsage"));

    m_noteFrame = makeNoteFrame(texts::kUsageNoteFrame, QStringLiteral("fraNote"), texts::kUsageNote,
                                QStringLiteral("lblNote"), m_noteLabel, this);
    m_sandhiFrame = makeNoteFrame(texts::kSandhiFrame, QStringLiteral("fraSandhi"), texts::kSandhiNote,
                                  QStringLiteral("lblSandhi"), m_sandhiLabel, this);
    m_sandhiButton = makeCommandButton(texts::kSandhiButton, QStringLiteral("cmdSandhi"), this);
    m_closeButton = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);

    // What the chart counted, in one line above it.
    m_countedLabel = new QLabel(this);
    m_countedLabel->setObjectName(QStringLiteral("lblCounted"));
    m_countedLabel->setTextFormat(Qt::PlainText);
    m_countedLabel->setFont(paliFont(kPaliResultsGridPointSize));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_countedLabel);
    layout->addWidget(m_chartGrid, 1);
    layout->addWidget(m_noteFrame);
    layout->addWidget(m_sandhiFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sandhiButton);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);
    // Wide enough for every heading of the chart.
    setMinimumWidth(960);
    resize(960, 440);

    // Loading: the state comes from the word given (above), the exact form is counted, the window
    // placed, and the grid reads CanonWordFound.
    m_usage.countExactForm();
    placeWindow(this, Centring::UsageScreen);
    m_chartModel.setSource(m_files, kAncillaryFile, QStringLiteral("CanonWordFound"));
    m_countedLabel->setText(usageSummary(m_usage.state().word, m_chartModel.rows(), false));

    connectGuarded(m_sandhiButton, &QPushButton::clicked, this, &UsageDialog::onSandhiClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void UsageDialog::onSandhiClicked() {
    Messages messages;
    {
        const BusyCursor busy;
        // Let the window draw itself (and the cursor) before the check holds the thread.
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        messages = m_usage.checkSandhiVariations();
        if (messages.isEmpty()) {
            m_chartModel.refresh();
            m_countedLabel->setText(usageSummary(m_usage.state().word, m_chartModel.rows(), true));
        }
    }
    showMessages(messages);
}

} // namespace kelvara
