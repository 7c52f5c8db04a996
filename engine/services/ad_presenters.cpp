/*
 * Holds the installed views as plain file-local pointers, so whoever installs one must replace it
 * or set null before destroying it.
 */
#include "engine/services/ad_presenters.h"

namespace tt {

namespace {
FullScreenAdPresenter* fullScreen = nullptr;
BannerPresenter* banner = nullptr;
}  // namespace

void AdPresenters::SetFullScreen(FullScreenAdPresenter* presenter) {
    fullScreen = presenter;
}
FullScreenAdPresenter* AdPresenters::FullScreen() {
    return fullScreen;
}
void AdPresenters::SetBanner(BannerPresenter* presenter) {
    banner = presenter;
}
BannerPresenter* AdPresenters::Banner() {
    return banner;
}

}  // namespace tt
