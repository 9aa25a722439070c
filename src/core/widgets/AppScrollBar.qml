import Tavrin.Theme
import Tavrin.Controls

// The application-wide scrollbar: the thumb is always shown and a little lighter under the pointer.
TavrinScrollbar {
    hoveredAlpha: AppTheme.scrollbarHoverAlpha
}
