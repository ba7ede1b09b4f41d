// The tinted texel's luminance (ITU-R BT.601 weights) in all three channels; alpha is
// kept. The weighting is linear, so premultiplied colours stay premultiplied.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main()
{
    lowp vec4 color = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    lowp float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(luminance, luminance, luminance, color.a);
}
