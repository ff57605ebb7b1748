/*
 * Works out a photo's printed size from its stored width and height. The given size goes on the
 * short side when shortSide is set and the photo is upright, and on the height otherwise; the
 * other side keeps the proportion.
 */
#include "app/printing/PrintPhotoSize.h"

#include "list/ZantobyDoc.h"

bool CPrintPhotoSize::Compute(int width, int height, int size, bool shortSide, CSize& printed)
{
    // Zero or negative sides give an empty size and false.
    if (width < 1 || height < 1) {
        printed = CSize();
        return false;
    }
    if (shortSide && width < height) {
        // A 300 by 600 photo at size 100 prints 100 by 200.
        printed = CSize(size, MulDiv(height, size, width));
    } else {
        printed = CSize(MulDiv(width, size, height), size);
    }
    return true;
}

bool CPrintPhotoSize::OfSlot(const CZantobyDoc& doc, int slot, int size, CSize& printed)
{
    printed = CSize();
    if (!doc.IsPhotoInUse(slot)) {
        return false;
    }
    const PhotoRecord& photo = doc.GetPhoto(slot);
    return Compute(photo.width, photo.height, size, doc.Settings().PhotoSizes().shortSide, printed);
}
